// One job in the jobs tab: picture, tag, company, title, pay, place and hours chips, and the
// actions that fit the user.
import { memo } from 'preact/compat';
import { useState } from 'preact/hooks';
import { formatYen } from '../../core/i18n/formatNumber';
import type { InterfaceLanguage } from '../../core/i18n/languages';
import { useMessagesArrival } from '../../core/i18n/useMessages';
import { localizeLocationValue } from '../localizeJapanLocation';
import type { JobListing } from '../listings/jobListing';
import { DEFAULT_COMPANY_LOGO } from '../listings/listingDefaults';
import { cardTag, hoursLabelKey, primaryAction, showsJapanOnlyTag, type FeedApplication, type FeedUser } from './cardRules';
import type { UserRoleName } from './feedFilter';
import { cardLine, cardPlace, cardSalary, cardStation } from './cardText';
import { feedText, feedTextOr, type FeedMessageKey } from './feedMessages';
import { offersHousing, offersSignOn, welcomesForeigners } from './listingTraits';
import { ownPicture, vehicleArt, vehicleOf } from './vehicleArt';

const AVATAR_COLOURS = ['#1f4e8c', '#2f7d4f', '#8c3b1f', '#5a3d8c', '#1f7a8c', '#8c6d1f'];
/**
 * The company's first letter on a colour of its own, for companies without a logo. Drawn as page
 * text, not as a picture, so it uses the client's own fonts (a picture cannot reach them, and a
 * machine without Japanese fonts would show a box).
 */
export function companyAvatar(name: string): { readonly letter: string; readonly colour: string } {
  const letter = Array.from(name.trim())[0] ?? '?';
  let hash = 0;
  for (const char of name) hash = (hash * 31 + (char.codePointAt(0) ?? 0)) >>> 0;
  return { letter, colour: AVATAR_COLOURS[hash % AVATAR_COLOURS.length] ?? '#1f4e8c' };
}

function CompanyLogo({ job }: { job: JobListing }) {
  const [failed, setFailed] = useState(false);
  if (job.logo && job.logo !== DEFAULT_COMPANY_LOGO && !failed) {
    return <img class="tenvo-feed-card__logo" src={job.logo} alt="" loading="lazy" onError={() => setFailed(true)} />;
  }
  const { letter, colour } = companyAvatar(job.company);
  return (
    <span class="tenvo-feed-card__logo tenvo-feed-card__logo--letter" style={{ background: colour }} aria-hidden="true">
      {letter}
    </span>
  );
}

export interface CardHandlers {
  readonly onOpenJob: (job: JobListing) => void;
  readonly onApply: (job: JobListing) => void;
  readonly onRefer: (job: JobListing) => void;
  readonly onEditJob: (job: JobListing) => void;
  readonly onPitch: (job: JobListing) => void;
  readonly onOpenMap: (job: JobListing) => void;
}

interface CardProps {
  readonly job: JobListing;
  readonly lang: InterfaceLanguage;
  readonly role: UserRoleName;
  readonly user: FeedUser | null;
  readonly applications: readonly FeedApplication[];
  readonly handlers: CardHandlers;
}

const yen = (lang: InterfaceLanguage, n: number) => formatYen(lang, n);

function tagText(job: JobListing, role: UserRoleName, lang: InterfaceLanguage): string | null {
  const tag = cardTag(job, role);
  if (!tag) return null;
  switch (tag.kind) {
    case 'mandate':
      return `🏛️ ${tag.permit ? feedText(lang, 'cardPermit', { permit: tag.permit }) : feedText(lang, 'cardLicensedPlacement')} · ${feedText(lang, 'agencyMandateTail')}`;
    case 'welcome':
      if (!tag.forBusiness) return `🤝 ${feedText(lang, 'agencyWelcomeOthers')}`;
      if (tag.feeYen !== null && tag.feeYen > 0) return `🤝 ${feedText(lang, 'cardPitchFeeCap', { fee: yen(lang, tag.feeYen) })}`;
      if (tag.feePercent !== null && tag.feePercent > 0) return `🤝 ${feedText(lang, 'cardPitchFeeCap', { fee: `${tag.feePercent}%` })}`;
      return `🤝 ${feedText(lang, 'cardPitchWelcome')}`;
    case 'overseas':
      return `🌏 ${feedText(lang, 'overseasOk')} · ${feedText(lang, 'overseasSub')}`;
    case 'visaRenew':
      return feedText(lang, 'visaRenew');
    case 'foreignResidents':
      return feedText(lang, 'foreignResidents');
  }
}

function placeText(job: JobListing, lang: InterfaceLanguage): string {
  return cardPlace(job, lang) || (job.location ? localizeLocationValue(job.location, lang) : '');
}

function FeedCardView({ job, lang, role, user, applications, handlers }: CardProps) {
  // A kept card is not drawn again with the list, so it follows the arrival of its texts itself.
  useMessagesArrival();
  const [imageFailed, setImageFailed] = useState(false);
  const picture = ownPicture(job);
  const tag = tagText(job, role, lang);
  const action = primaryAction(job, role, user, applications);
  const hours = hoursLabelKey(job.hours);
  const place = placeText(job, lang);
  const station = cardStation(job, lang);
  const stop = (fn: () => void) => (event: Event) => {
    event.stopPropagation();
    fn();
  };
  const open = () => handlers.onOpenJob(job);

  return (
    <article class="tenvo-feed-card" data-job-id={job.id} aria-label={job.title}>
      <button type="button" class="tenvo-feed-card__open" onClick={open} aria-label={job.title}>
        <img
          class="tenvo-feed-card__image"
          src={picture !== null && !imageFailed ? picture : vehicleArt(vehicleOf(job))}
          data-vehicle={picture !== null && !imageFailed ? undefined : vehicleOf(job)}
          alt=""
          loading="lazy"
          onError={() => setImageFailed(true)}
        />
      </button>
      <div class="tenvo-feed-card__body">
        <div class="tenvo-feed-card__badges">
          <span class="tenvo-feed-card__type">{feedTextOr(lang, `jobType_${job.type}`, job.type)}</span>
          {tag && <span class="tenvo-feed-card__tag">{tag}</span>}
          {showsJapanOnlyTag(job, role, user) && (
            <span class="tenvo-feed-card__japan" title={feedText(lang, 'inJapanOnlyTitle')}>
              🇯🇵 {feedText(lang, 'inJapanOnly')}
            </span>
          )}
        </div>
        <div class="tenvo-feed-card__company">
          <CompanyLogo job={job} />
          <span>{job.company}</span>
          {job.verified && <span class="tenvo-feed-card__verified">✓ {feedText(lang, 'verified')}</span>}
        </div>
        <h3 class="tenvo-feed-card__title">
          <button type="button" class="tenvo-feed-card__title-button" onClick={open}>
            {job.title}
          </button>
        </h3>
        <p class="tenvo-feed-card__salary">{cardSalary(job, lang)}</p>
        <div class="tenvo-feed-card__chips">
          {place && (
            <button type="button" class="tenvo-feed-chip tenvo-feed-chip--place" onClick={stop(() => handlers.onOpenMap(job))} aria-label={feedText(lang, 'openMapFor', { label: place })}>
              📍 {place}
            </button>
          )}
          {station && (
            <span class="tenvo-feed-chip" title={cardLine(job, lang) || undefined}>
              🚉 {station}
            </span>
          )}
          <span class="tenvo-feed-chip">🕒 {'key' in hours ? feedTextOr(lang, hours.key, hours.key) : hours.text}</span>
          {welcomesForeigners(job) && <span class="tenvo-feed-chip">🌐 {feedText(lang, 'foreignerSupport')}</span>}
          {offersHousing(job) && <span class="tenvo-feed-chip">🏠 {feedText(lang, 'housing')}</span>}
          {offersSignOn(job) && <span class="tenvo-feed-chip">🤝 {feedText(lang, 'referralProgram')}</span>}
          {job.hasShoukai && <span class="tenvo-feed-chip">🤝 {feedText(lang, 'officialReferral')}</span>}
        </div>
        <div class="tenvo-feed-card__actions">
          <CardActionButton action={action} job={job} lang={lang} handlers={handlers} />
          <button type="button" class="tenvo-feed-button tenvo-feed-button--ghost" onClick={() => handlers.onRefer(job)}>
            {feedText(lang, job.hasShoukai ? 'shareReferral' : 'referral')}
          </button>
        </div>
      </div>
    </article>
  );
}

function CardActionButton({ action, job, lang, handlers }: { action: ReturnType<typeof primaryAction>; job: JobListing; lang: InterfaceLanguage; handlers: CardHandlers }) {
  const button = (key: FeedMessageKey, onClick: (() => void) | null, extra: Record<string, unknown> = {}) => (
    <button type="button" class="tenvo-feed-button" data-action={key} disabled={onClick === null} onClick={onClick ?? undefined} {...extra}>
      {feedText(lang, key)}
    </button>
  );
  switch (action.kind) {
    case 'edit':
      return button(action.mandate ? 'manageMandate' : 'editJob', () => handlers.onEditJob(job));
    case 'pitch':
      return button('pitch', () => handlers.onPitch(job));
    case 'call':
      return action.phone ? (
        <a class="tenvo-feed-button" data-action="call" href={`tel:${action.phone}`}>
          {feedText(lang, 'call')}
        </a>
      ) : (
        button('call', null)
      );
    case 'applied':
      return button('applied', null);
    case 'japanOnly':
      return (
        <span class="tenvo-feed-card__japan-only">
          {button('inJapanOnly', null, { title: feedText(lang, 'inJapanOnlyHint'), 'aria-describedby': `japan-only-${job.id}` })}
          <small id={`japan-only-${job.id}`}>{feedText(lang, 'inJapanOnlyHint')}</small>
        </span>
      );
    case 'apply':
      return button('applyNow', () => (action.viaDetail ? handlers.onOpenJob(job) : handlers.onApply(job)), { 'data-via-detail': action.viaDetail ? 'true' : undefined });
  }
}

export const FeedCard = memo(FeedCardView);

export function SkeletonCard() {
  return (
    <div class="tenvo-feed-card tenvo-feed-card--skeleton" aria-hidden="true">
      <div class="tenvo-feed-card__image" />
      <div class="tenvo-feed-card__body">
        <div class="tenvo-feed-skeleton-line" />
        <div class="tenvo-feed-skeleton-line tenvo-feed-skeleton-line--short" />
      </div>
    </div>
  );
}
