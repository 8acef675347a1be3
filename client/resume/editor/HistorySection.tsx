import { memo } from 'preact/compat';
import { pickLocalized, type InterfaceLanguage } from '../../core/i18n/languages';
import { DEGREE_LEVELS, WORK_ROLES } from '../catalogues/options';
import { MAX_HISTORY_ENTRIES, type EducationEntry, type WorkEntry } from '../record/resumeRecord';
import type { ValidationIssue } from '../record/validateResume';
import { addEntry, entryHasContent, removeEntry, updateEntry, type HistoryList } from './editorState';
import type { EditorApi } from './editorApi';
import { issueText, Section, Select, TextInput, type Say } from './fields';

interface EntryProps {
  readonly list: HistoryList;
  readonly entry: EducationEntry | WorkEntry;
  readonly index: number;
  readonly lang: InterfaceLanguage;
  readonly say: Say;
  readonly issues: readonly ValidationIssue[];
  readonly highlighted: boolean;
  readonly update: (list: HistoryList, index: number, patch: Partial<EducationEntry & WorkEntry>) => void;
  readonly remove: (list: HistoryList, index: number, entry: EducationEntry | WorkEntry) => void;
}

// Drawn again only when its own entry, issues or language change, so typing in one entry of a
// long history does not redraw the others.
const HistoryEntry = memo(function HistoryEntry({ list, entry, index, lang, say, issues, highlighted, update, remove }: EntryProps) {
  const education = list === 'educationHistory';
  const id = `resume-${list}-${index}`;
  const set = (patch: Partial<EducationEntry & WorkEntry>) => update(list, index, patch);
  const e = entry as EducationEntry & WorkEntry;
  return (
    <fieldset class={`tenvo-resume__entry${highlighted ? ' is-highlighted' : ''}`} data-field={`${list}.${index}`}>
      <legend>{say(education ? 'educationEntry' : 'workEntry', { number: index + 1 })}</legend>
      <div class="tenvo-resume__grid">
        {education ? (
          <>
            <label class="tenvo-resume__field">
              <span>{say('degreeLevel')}</span>
              <Select id={`${id}-degree`} field={`${list}.${index}.degreeLevel`} value={e.degreeLevel} emptyLabel={say('notSelected')} options={DEGREE_LEVELS.map((o) => ({ value: o.id, label: pickLocalized(lang, o.label) }))} onChoose={(value) => set({ degreeLevel: value })} />
            </label>
            <label class="tenvo-resume__field">
              <span>{say('school')}</span>
              <TextInput id={`${id}-school`} field={`${list}.${index}.school`} value={e.school} onText={(value) => set({ school: value })} />
            </label>
            <label class="tenvo-resume__field">
              <span>{say('major')}</span>
              <TextInput id={`${id}-major`} field={`${list}.${index}.major`} value={e.major} onText={(value) => set({ major: value })} />
            </label>
          </>
        ) : (
          <>
            <label class="tenvo-resume__field">
              <span>{say('company')}</span>
              <TextInput id={`${id}-company`} field={`${list}.${index}.company`} value={e.company} onText={(value) => set({ company: value })} />
            </label>
            <label class="tenvo-resume__field">
              <span>{say('roleCategory')}</span>
              <Select id={`${id}-role`} field={`${list}.${index}.roleCategory`} value={e.roleCategory} emptyLabel={say('notSelected')} options={WORK_ROLES.map((o) => ({ value: o.id, label: pickLocalized(lang, o.label) }))} onChoose={(value) => set({ roleCategory: value })} />
            </label>
            <label class="tenvo-resume__field">
              <span>{say('position')}</span>
              <TextInput id={`${id}-position`} field={`${list}.${index}.position`} value={e.position} onText={(value) => set({ position: value })} />
            </label>
          </>
        )}
        <label class="tenvo-resume__field">
          <span>{say('startMonth')}</span>
          <TextInput id={`${id}-start`} field={`${list}.${index}.startDate`} type="month" value={e.startDate} onText={(value) => set({ startDate: value })} />
        </label>
        {!e.isCurrent && (
          <label class="tenvo-resume__field">
            <span>{say('endMonth')}</span>
            <TextInput id={`${id}-end`} field={`${list}.${index}.endDate`} type="month" value={e.endDate} onText={(value) => set({ endDate: value })} />
          </label>
        )}
        <label class="tenvo-resume__check">
          <input type="checkbox" data-field={`${list}.${index}.isCurrent`} checked={e.isCurrent} onChange={(event) => set({ isCurrent: (event.currentTarget as HTMLInputElement).checked })} />
          <span>{say(education ? 'currentlyStudying' : 'currentlyEmployed')}</span>
        </label>
      </div>
      {issues.map((issue) => (
        <p key={issue.problem} class="tenvo-resume__issue" role="alert">
          {issueText(say, issue)}
        </p>
      ))}
      <button type="button" class="tenvo-resume__link" data-action="remove-entry" onClick={() => remove(list, index, entry)}>
        {say('removeEntry')}
      </button>
    </fieldset>
  );
});

export function HistorySection({ api, list, update, remove }: { api: EditorApi; list: HistoryList; update: EntryProps['update']; remove: EntryProps['remove'] }) {
  const { say, record, lang } = api;
  const education = list === 'educationHistory';
  const entries: readonly (EducationEntry | WorkEntry)[] = record[list];
  const full = entries.length >= MAX_HISTORY_ENTRIES;
  return (
    <Section id={education ? 'education' : 'work'} title={say(education ? 'sectionEducation' : 'sectionWork')}>
      {entries.map((entry, index) => (
        <HistoryEntry
          key={entry._uid ?? index}
          list={list}
          entry={entry}
          index={index}
          lang={lang}
          say={say}
          issues={api.issuesOf(`${list}.${index}`)}
          highlighted={api.highlighted === list}
          update={update}
          remove={remove}
        />
      ))}
      <button type="button" class="tenvo-resume__button" data-action={education ? 'add-education' : 'add-work'} disabled={full} onClick={() => api.change((r) => addEntry(r, list, api.uid))}>
        + {say(education ? 'addEducation' : 'addWork')}
      </button>
      {full && <p class="tenvo-resume__note">{say('historyFull', { max: MAX_HISTORY_ENTRIES })}</p>}
    </Section>
  );
}

/** Removing an entry: at once when it is empty, after a question when it holds what the user typed. */
export function removalOf(api: Pick<EditorApi, 'say' | 'change' | 'confirm'>) {
  return (list: HistoryList, index: number, entry: EducationEntry | WorkEntry) => {
    const drop = () => api.change((r) => removeEntry(r, list, index));
    if (!entryHasContent(entry)) return drop();
    const education = list === 'educationHistory';
    const name = (education ? (entry as EducationEntry).school : (entry as WorkEntry).company).trim();
    const detail = (education ? (entry as EducationEntry).major : (entry as WorkEntry).position).trim();
    const title = name || api.say(education ? 'educationFallback' : 'companyFallback', { number: index + 1 });
    api.confirm({
      title: api.say('removeEntryTitle'),
      body: api.say('removeEntryBody'),
      subject: [title, [detail, entry.startDate].filter(Boolean).join(' · ')].filter(Boolean).join(' — '),
      onConfirm: drop,
    });
  };
}

export const updaterOf = (api: Pick<EditorApi, 'change'>) => (list: HistoryList, index: number, patch: Partial<EducationEntry & WorkEntry>) =>
  api.change((r) => updateEntry(r, list, index, patch));
