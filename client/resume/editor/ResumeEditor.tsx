// The resume editor ("Japanese Resume Builder"), a profile page. It builds its record once from
// the profile, saves it 800 ms after each change (at once for the JLPT level, the photo, the
// voice agent's updates and on leaving) through the application's profile save, and shows what
// is wrong beside each field without ever discarding what was typed.
import { useCallback, useEffect, useMemo, useRef, useState } from 'preact/hooks';
import type { SubPageProps } from '../../core/features/manifest';
import { subscribeMessages } from '../../core/i18n/catalogue';
import type { InterfaceLanguage } from '../../core/i18n/languages';
import type { Role } from '../../core/navigation/tabs';
import type { SessionUser } from '../../core/session/contracts';
import { userIdOf } from '../../core/session/userRecord';
import { useStore } from '../../core/store/useStore';
import { isRecord } from '../../core/records';
import { photoFromFile } from '../photo';
import { photoValue, resumeFromProfile } from '../record/loadResume';
import { createUidSource, type ResumeRecord } from '../record/resumeRecord';
import { mergeResumeIntoProfile, normalizeResumeForSave } from '../record/saveResume';
import { validateResume, type ValidationIssue } from '../record/validateResume';
import { setActiveResumeEditor } from '../voiceBridge';
import { applyResumeEffect, effectOfFieldUpdate, undoResumeEffect } from '../voiceEffects';
import { ConfirmDialog } from './ConfirmDialog';
import { ContactSection } from './ContactSection';
import type { ConfirmRequest, EditorApi, Transition } from './editorApi';
import type { EditorServices } from './editorServices';
import { sayIn } from './fields';
import { HistorySection, removalOf, updaterOf } from './HistorySection';
import { PdfSection } from './PdfSection';
import { PersonalSection } from './PersonalSection';
import type { PhotoApi } from './PhotoBox';
import { JlptSection, LicenceSection } from './QualificationSections';
import { TextsSection } from './TextsSection';
import { createTyper } from './typing';
import type { TemplateSection } from '../catalogues/templates';
import './resume.css';

export const EDITOR_SAVE_DELAY_MS = 800;
const HIGHLIGHT_MS = 2_500;
const WRITTEN_MARK_MS = 1_400;
const FIELD_UPDATE_EVENT = 'tenvo-voice-resume-update';
const NO_ISSUES: readonly ValidationIssue[] = [];

/** The profile data with the account's own name, e-mail and phone where the data lacks them. */
function profileOf(user: SessionUser | null): Record<string, unknown> {
  const data = isRecord(user?.profileData) ? user.profileData : {};
  const fill = (field: string) => (typeof data[field] === 'string' && data[field] !== '' ? data[field] : user?.[field]);
  return { ...data, fullName: fill('fullName') ?? '', email: fill('email') ?? '', phone: fill('phone') ?? '', avatar: data.avatar ?? user?.avatar };
}

export interface ResumeEditorProps {
  readonly lang: InterfaceLanguage;
  readonly role: Role | null;
  /** The signed-in account, or null for a visitor. */
  readonly user: SessionUser | null;
  readonly isAuthenticated: boolean;
  /** The application's profile update (PATCH /api/auth/me). */
  readonly updateProfile: (changes: Record<string, unknown>) => Promise<unknown>;
  readonly onClose: () => void;
  readonly services: EditorServices;
}

export function ResumeEditor({ lang, role, user, isAuthenticated, updateProfile, onClose, services }: ResumeEditorProps) {
  // A new `say` whenever a table arrives, so entries drawn before it (kept by memo) draw again.
  const [arrivals, setArrivals] = useState(0);
  useEffect(() => subscribeMessages(() => setArrivals((n) => n + 1)), []);
  const say = useMemo(() => sayIn(lang), [lang, arrivals]);
  const profile = useMemo(() => profileOf(user), [user]);
  const profileRef = useRef(profile);
  profileRef.current = profile;

  const uid = useMemo(() => createUidSource(), []);
  const typer = useMemo(() => createTyper(window), []);
  const unsent = useMemo(() => services.unsentProfile(), [services]);
  const [record, setRecord] = useState<ResumeRecord>(() => resumeFromProfile(unsent ? { ...profile, ...unsent } : profile, { uid }));
  const recordRef = useRef(record);
  const dirty = useRef(unsent !== null);
  const saveTimer = useRef<number | undefined>(undefined);
  // The user removed the photo in this visit: photos are no longer taken over from the profile.
  const photoRemoved = useRef(false);
  // The next save also removes the profile's photo and avatar.
  const dropProfilePhotos = useRef(false);
  const [highlighted, setHighlighted] = useState<string | null>(null);
  const highlightTimer = useRef<number | undefined>(undefined);
  const [confirmation, setConfirmation] = useState<ConfirmRequest | null>(null);

  const canSave = (role === 'driver' || role === 'company' || role === 'agency') && isAuthenticated;
  services.bindProfileSave({ send: updateProfile, canSave: () => canSave });
  const saver = services.profileSaver();
  const saveState = useStore(saver);

  const saved = useCallback(() => normalizeResumeForSave(recordRef.current, profileRef.current), []);
  const save = useCallback(
    (now: boolean) => {
      window.clearTimeout(saveTimer.current);
      dirty.current = false;
      saver.schedule(mergeResumeIntoProfile(profileRef.current, saved(), { photoRemoved: dropProfilePhotos.current }));
      if (now) void saver.flush();
    },
    [saver, saved],
  );

  const commit = useCallback(
    (next: ResumeRecord, now: boolean) => {
      if (next === recordRef.current) return;
      recordRef.current = next;
      setRecord(next);
      dirty.current = true;
      window.clearTimeout(saveTimer.current);
      if (now) save(true);
      else saveTimer.current = window.setTimeout(() => save(false), EDITOR_SAVE_DELAY_MS);
    },
    [save],
  );
  const change = useCallback((transition: Transition) => commit(transition(recordRef.current), false), [commit]);
  const changeNow = useCallback((transition: Transition) => commit(transition(recordRef.current), true), [commit]);

  const highlight = useCallback((field: string) => {
    window.clearTimeout(highlightTimer.current);
    setHighlighted(field);
    document.querySelector(`[data-field="${field}"]`)?.scrollIntoView({ block: 'center', behavior: 'smooth' });
    highlightTimer.current = window.setTimeout(() => setHighlighted(null), HIGHLIGHT_MS);
  }, []);


  // A photo the profile gained meanwhile (the server's media path replacing the data URL after
  // a save) is taken over, unless the user removed the photo here.
  useEffect(() => {
    if (photoRemoved.current) return;
    const incoming = photoValue(profile.resumePhoto) ?? photoValue(profile.photo);
    const current = recordRef.current.resumePhoto;
    if (!incoming || incoming === current) return;
    if (current && !incoming.startsWith('/api/media/')) return;
    recordRef.current = { ...recordRef.current, resumePhoto: incoming };
    setRecord(recordRef.current);
  }, [profile.resumePhoto, profile.photo]);

  const fieldElement = (field: string) => document.querySelector<HTMLInputElement | HTMLTextAreaElement>(`input[data-field="${field}"], textarea[data-field="${field}"]`);
  const markWritten = useCallback((field: string) => {
    const element = fieldElement(field);
    element?.classList.add('is-written');
    window.setTimeout(() => element?.classList.remove('is-written'), WRITTEN_MARK_MS);
  }, []);

  // The effect being typed: finished at once (never dropped) when another one starts, on undo
  // and when the editor closes.
  const pendingTyped = useRef<(() => void) | null>(null);
  const finishTyping = useCallback(() => {
    const complete = pendingTyped.current;
    pendingTyped.current = null;
    typer.cancel();
    complete?.();
  }, [typer]);

  const applyEffect = useCallback(
    (effect: unknown, { animate = true }: { animate?: boolean } = {}) => {
      finishTyping();
      const result = applyResumeEffect(recordRef.current, effect, { now: Date.now(), uid });
      if (!result.ok) return result;
      const first = result.touched[0];
      // One text written into a field is typed into it first; anything else is set at once.
      const typed = animate && isRecord(effect) && effect.type === 'text' && typeof effect.field === 'string' && typeof effect.value === 'string' ? fieldElement(effect.field) : null;
      if (typed && isRecord(effect)) {
        const complete = () => {
          const again = applyResumeEffect(recordRef.current, effect, { now: Date.now(), uid });
          if (again.ok) commit(again.record, true);
          markWritten(String(effect.field));
        };
        pendingTyped.current = complete;
        void typer.type(typed, String(effect.value)).then((finished) => {
          if (!finished || pendingTyped.current !== complete) return;
          pendingTyped.current = null;
          complete();
        });
      } else {
        commit(result.record, true);
        if (first) highlight(first);
      }
      return {
        ok: true as const,
        undo: () => {
          finishTyping();
          commit(undoResumeEffect(recordRef.current, result), true);
          if (first) highlight(first);
        },
      };
    },
    [commit, finishTyping, highlight, markWritten, typer, uid],
  );

  const polish = useCallback(
    async (section: TemplateSection, draft: string) => {
      const result = await services.polishWithAi(section, draft);
      if (!result.ok) return result;
      finishTyping();
      const element = fieldElement(section);
      if (element && !(await typer.type(element, result.text))) return { ok: false as const };
      markWritten(section);
      return result;
    },
    [finishTyping, markWritten, services, typer],
  );

  // An unsent profile from an earlier visit goes out as soon as the editor is open again.
  useEffect(() => {
    if (unsent) save(true);
    return () => {
      window.clearTimeout(saveTimer.current);
      window.clearTimeout(highlightTimer.current);
      finishTyping();
      if (dirty.current) save(true);
    };
  }, [save, unsent, finishTyping]);

  useEffect(() => {
    const onUpdate = (event: Event) => {
      const effect = effectOfFieldUpdate((event as CustomEvent<unknown>).detail);
      const result = effect ? applyEffect(effect, { animate: false }) : { ok: false as const, reason: 'unknownField' as const };
      if (!result.ok) console.warn('[resume] a field update was refused:', result.reason);
    };
    window.addEventListener(FIELD_UPDATE_EVENT, onUpdate);
    const unregister = setActiveResumeEditor({ record: () => recordRef.current, userId: userIdOf(user) ?? 'guest', lang, apply: applyEffect });
    return () => {
      window.removeEventListener(FIELD_UPDATE_EVENT, onUpdate);
      unregister();
    };
  }, [applyEffect, user, lang]);

  const issues = useMemo(() => {
    const byField = new Map<string, ValidationIssue[]>();
    for (const issue of validateResume(record, Date.now())) byField.set(issue.field, [...(byField.get(issue.field) ?? []), issue]);
    return byField;
  }, [record]);

  const api: EditorApi = {
    lang,
    say,
    record,
    change,
    changeNow,
    issuesOf: (field) => issues.get(field) ?? NO_ISSUES,
    highlighted,
    confirm: setConfirmation,
    uid,
  };
  const update = useMemo(() => updaterOf({ change }), [change]);
  const remove = useMemo(() => removalOf({ say, change, confirm: setConfirmation }), [say, change]);

  const shownPhoto = record.resumePhoto ?? (photoRemoved.current ? null : (photoValue(profile.avatar) ?? photoValue(profile.photo)));
  const photo: PhotoApi = {
    shown: shownPhoto ? services.photoSource(shownPhoto) : null,
    async choose(file) {
      const result = await photoFromFile(file);
      if (!result.ok) return result;
      dropProfilePhotos.current = false;
      changeNow((r) => ({ ...r, resumePhoto: result.dataUrl }));
      return { ok: true, reduced: result.reduced };
    },
    remove() {
      photoRemoved.current = true;
      dropProfilePhotos.current = true;
      changeNow((r) => ({ ...r, resumePhoto: null }));
    },
  };

  const back = () => {
    if (dirty.current) save(true);
    onClose();
  };

  const status = saveState.status;
  const statusText =
    status === 'saving' ? say('saveSaving')
      : status === 'saved' ? say('saveSaved')
        : status === 'pending' ? say('savePending')
          : status === 'offline' ? say('saveOffline')
            : status === 'rejected' ? say(saveState.problem === 'birthDate' ? 'saveRejectedBirthDate' : 'saveRejected')
              : '';

  return (
    <div class="tenvo-resume" data-testid="resume-editor" lang={lang}>
      <header class="tenvo-resume__header">
        <button type="button" class="tenvo-resume__link" data-action="back" onClick={back}>
          ‹ {say('back')}
        </button>
        <h1 class="tenvo-resume__title">{say('title')}</h1>
        <label class="tenvo-resume__voice" title={say('aiVoiceUnavailable')}>
          <input type="checkbox" role="switch" disabled aria-checked={false} />
          <span>{say('aiVoice')}</span>
        </label>
      </header>
      <p class={`tenvo-resume__status${status === 'rejected' || status === 'offline' ? ' is-problem' : ''}`} role="status" data-save-status={status}>
        {statusText}
      </p>
      <PersonalSection api={api} photo={photo} />
      <ContactSection api={api} onLookedUp={highlight} lookupPostalCode={services.lookupPostalCode} accountEmail={typeof user?.email === 'string' && user.email !== '' ? user.email : null} />
      <HistorySection api={api} list="educationHistory" update={update} remove={remove} />
      <HistorySection api={api} list="workHistory" update={update} remove={remove} />
      <LicenceSection api={api} />
      <JlptSection api={api} />
      <TextsSection api={api} polish={polish} />
      <PdfSection api={api} saved={saved} saveNow={() => save(true)} />
      {confirmation && <ConfirmDialog request={confirmation} say={say} onClose={() => setConfirmation(null)} />}
    </div>
  );
}
