import { useEffect, useRef, useState } from 'preact/hooks';
import { pickLocalized } from '../../core/i18n/languages';
import { templatesFor, type TemplateSection } from '../catalogues/templates';
import type { PolishResult } from '../polish';
import { applyPolished, applyTemplate, setText } from './editorState';
import type { EditorApi } from './editorApi';
import { Field, Section, TextArea } from './fields';

const FAILURE_SHOWN_MS = 4_000;

interface Snapshot {
  readonly text: string;
  readonly ja: string;
}

export function TextsSection({ api, polish }: { api: EditorApi; polish: (section: TemplateSection, draft: string) => Promise<PolishResult> }) {
  const { say, record, lang } = api;
  const [polishing, setPolishing] = useState<TemplateSection | null>(null);
  const [failed, setFailed] = useState<TemplateSection | null>(null);
  const [undo, setUndo] = useState<Partial<Record<TemplateSection, Snapshot>>>({});
  const failTimer = useRef<number | undefined>(undefined);
  const mounted = useRef(true);
  useEffect(
    () => () => {
      mounted.current = false;
      window.clearTimeout(failTimer.current);
    },
    [],
  );

  const run = async (section: TemplateSection) => {
    if (polishing) return;
    const japanese = section === 'motivation' ? 'motivationJa' : 'selfPRJa';
    const before: Snapshot = { text: record[section], ja: record[japanese] };
    setPolishing(section);
    setFailed(null);
    const result = await polish(section, before.text);
    if (!mounted.current) return;
    setPolishing(null);
    if (!result.ok) {
      setFailed(section);
      window.clearTimeout(failTimer.current);
      failTimer.current = window.setTimeout(() => setFailed(null), FAILURE_SHOWN_MS);
      return;
    }
    setUndo((current) => ({ ...current, [section]: before }));
    api.change((r) => applyPolished(r, section, result.text));
  };

  const restore = (section: TemplateSection) => {
    const snapshot = undo[section];
    if (!snapshot) return;
    api.change((r) => ({ ...r, [section]: snapshot.text, [section === 'motivation' ? 'motivationJa' : 'selfPRJa']: snapshot.ja }));
    setUndo((current) => ({ ...current, [section]: undefined }));
  };

  const block = (section: TemplateSection) => {
    const japanese = record[section === 'motivation' ? 'motivationJa' : 'selfPRJa'];
    const id = `resume-${section}`;
    return (
      <Field id={id} label={say(section)} say={say} issues={api.issuesOf(section)} highlighted={api.highlighted === section}>
        <div class="tenvo-resume__chips" aria-label={say('templates')}>
          {templatesFor(section).map((template) => (
            <button key={template.id} type="button" class="tenvo-resume__chip" data-template={template.id} onClick={() => api.change((r) => applyTemplate(r, template, lang))}>
              {pickLocalized(lang, template.label)}
            </button>
          ))}
        </div>
        <TextArea id={id} field={section} value={record[section]} invalid={api.issuesOf(section).length > 0} onText={(value) => api.change((r) => setText(r, section, value))} />
        {japanese && japanese !== record[section] && (
          <div class="tenvo-resume__japanese" data-testid={`${section}-ja`}>
            <span>{say('japaneseVersion')}</span>
            <p lang="ja">{japanese}</p>
          </div>
        )}
        <div class="tenvo-resume__row">
          {record[section].trim() !== '' && (
            <button type="button" class="tenvo-resume__button" data-action={`polish-${section}`} disabled={polishing !== null} aria-busy={polishing === section} onClick={() => void run(section)}>
              {polishing === section ? say('polishing') : `✨ ${say('polish')}`}
            </button>
          )}
          {undo[section] && (
            <button type="button" class="tenvo-resume__link" data-action={`undo-${section}`} onClick={() => restore(section)}>
              {say('undo')}
            </button>
          )}
        </div>
        {failed === section && (
          <p class="tenvo-resume__issue" role="alert" data-testid={`polish-failed-${section}`}>
            {say('polishFailed')}
          </p>
        )}
      </Field>
    );
  };

  return (
    <Section id="texts" title={say('sectionMotivation')}>
      {block('motivation')}
      {block('selfPR')}
      <Field id="resume-hobbies" label={say('hobbies')} say={say} issues={api.issuesOf('hobbies')}>
        <TextArea id="resume-hobbies" field="hobbies" rows={3} value={record.hobbies} onText={(value) => api.change((r) => setText(r, 'hobbies', value))} />
      </Field>
      <Field id="resume-personalRequests" label={say('personalRequests')} say={say} issues={api.issuesOf('personalRequests')}>
        <TextArea id="resume-personalRequests" field="personalRequests" rows={3} value={record.personalRequests} onText={(value) => api.change((r) => setText(r, 'personalRequests', value))} />
      </Field>
    </Section>
  );
}
