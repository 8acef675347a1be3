import { PassportEntry } from '../../compliance';
import type { Role } from '../../core/navigation/tabs';
import { useShell } from '../../core/navigation/shellContext';
import { featureSubPageScreens } from '../featureScreens';
import { shellText, type ShellMessageKey } from '../shellMessages';

const SUB_PAGE_SCREENS = featureSubPageScreens();

const TITLE: Readonly<Record<string, ShellMessageKey>> = {
  settings: 'subSettings',
  notifications: 'subNotifications',
  about: 'subAbout',
  tips_guide: 'subTipsGuide',
  schedule_notes: 'subScheduleNotes',
  applications: 'subApplications',
  my_ads: 'subMyAds',
  personalInfo: 'subPersonalInfo',
  resume: 'subResume',
};

const ENTRIES: Record<Role, readonly string[]> = {
  driver: ['applications', 'resume', 'personalInfo', 'notifications', 'schedule_notes', 'tips_guide', 'settings', 'about'],
  company: ['my_ads', 'personalInfo', 'notifications', 'schedule_notes', 'tips_guide', 'settings', 'about'],
  agency: ['my_ads', 'personalInfo', 'notifications', 'schedule_notes', 'tips_guide', 'settings', 'about'],
  guest: ['notifications', 'schedule_notes', 'tips_guide', 'settings', 'about'],
};

export default function Profile() {
  const { lang, role, state, navigation, profile, signOut } = useShell();
  const page = state.profileSubPage;
  if (page !== 'main') {
    const Screen = SUB_PAGE_SCREENS.get(page);
    if (Screen) return <Screen onClose={() => navigation.closeProfileSubPage()} />;
    const key = TITLE[page] ?? 'profileTitle';
    return (
      <section class="tenvo-placeholder" data-testid="profile-subpage" data-subpage={page} aria-label={shellText(lang, key)}>
        <button type="button" class="tenvo-link-button" onClick={() => navigation.closeProfileSubPage()}>
          ‹ {shellText(lang, 'back')}
        </button>
        <h1 class="tenvo-placeholder__title">{shellText(lang, key)}</h1>
        <p class="tenvo-placeholder__note">{shellText(lang, 'comingSoon')}</p>
      </section>
    );
  }
  const name = typeof profile?.fullName === 'string' ? profile.fullName : typeof profile?.email === 'string' ? profile.email : '';
  return (
    <section class="tenvo-placeholder" data-testid="screen-profile" aria-label={shellText(lang, 'profileTitle')}>
      <h1 class="tenvo-placeholder__title">{shellText(lang, 'profileTitle')}</h1>
      {name && <p class="tenvo-profile__name">{name}</p>}
      <ul class="tenvo-profile__list">
        {ENTRIES[role ?? 'guest'].map((entry) => (
          <li key={entry}>
            <button type="button" class="tenvo-profile__entry" data-subpage={entry} onClick={() => navigation.openProfileSubPage(entry)}>
              {shellText(lang, TITLE[entry] ?? 'profileTitle')}
            </button>
          </li>
        ))}
        {role === 'driver' && (
          <li>
            <PassportEntry />
          </li>
        )}
      </ul>
      <button type="button" class="tenvo-button" data-testid="profile-sign" onClick={signOut}>
        {role === 'guest' ? shellText(lang, 'signInAction') : shellText(lang, 'signOut')}
      </button>
    </section>
  );
}
