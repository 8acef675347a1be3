// Per-day notes of the workspace calendar, shown in the wide-window side panel: pick a day, add
// notes with a time, tick them done, and share or import a day's notes by code or file.
import { useEffect, useMemo, useState } from 'preact/hooks';
import type { InterfaceLanguage } from '../core/i18n/languages';
import { ExchangePanel } from './ExchangePanel';
import './passport.css';
import { exchangeContext } from './exchangeRuntime';
import { complianceMessages as messages } from './messages';
import { importWorkspaceNotes, isDateKey, loadWorkspaceNotes, notesShareBundle, NOTES_EVENT, saveWorkspaceNotes, type NotesByDate } from './prepExchange';

type Key = Parameters<typeof messages.text>[1];

export interface CalendarNotesPanelProps {
  readonly lang: InterfaceLanguage;
  /** The account scope the notes belong to ("guest" for a visitor). */
  readonly scope: string;
  readonly senderName?: string;
}

const tokyoDateKey = (ms: number): string => new Date(ms + 9 * 3_600_000).toISOString().slice(0, 10);

export function CalendarNotesPanel({ lang, scope, senderName }: CalendarNotesPanelProps) {
  const t = (key: Key, values?: Record<string, string | number>) => messages.text(lang, key, values);
  const ctx = useMemo(() => exchangeContext(scope, scope), [scope]);
  const [notes, setNotes] = useState<NotesByDate>(() => loadWorkspaceNotes(ctx));
  const [day, setDay] = useState(() => tokyoDateKey(Date.now()));
  const [text, setText] = useState('');
  const [time, setTime] = useState('10:00');
  useEffect(() => {
    const reload = () => setNotes(loadWorkspaceNotes(ctx));
    reload();
    window.addEventListener(NOTES_EVENT, reload);
    return () => window.removeEventListener(NOTES_EVENT, reload);
  }, [ctx]);

  const list = notes[day] ?? [];
  const store = (next: NotesByDate) => setNotes(saveWorkspaceNotes(ctx, next));
  const add = (event: Event) => {
    event.preventDefault();
    const clean = text.trim().slice(0, 500);
    if (!clean) return;
    const id = `note_${Date.now()}_${Math.random().toString(36).slice(2, 7)}`;
    store({ ...notes, [day]: [...list, { id, text: clean, time: time || '10:00', category: 'work', tag: 'work', done: false, createdAt: new Date().toISOString() }] });
    setText('');
  };

  return (
    <section class="tenvo-day-notes" data-testid="calendar-notes">
      {ctx.blocked && <p role="note">{t('notSaved')}</p>}
      <label>
        {t('notesDay')}
        <input type="date" value={day} data-testid="calendar-notes-day" onChange={(e) => isDateKey((e.target as HTMLInputElement).value) && setDay((e.target as HTMLInputElement).value)} />
      </label>
      <h3>{t('notesTitle', { date: day })}</h3>
      <form class="tenvo-wing__form" onSubmit={add}>
        <input type="time" value={time} aria-label={t('noteTime')} onInput={(e) => setTime((e.target as HTMLInputElement).value)} />
        <input type="text" maxLength={500} value={text} placeholder={t('noteText')} aria-label={t('noteText')} data-testid="calendar-notes-text" onInput={(e) => setText((e.target as HTMLInputElement).value)} />
        <button type="submit" class="tenvo-button">
          {t('addNote')}
        </button>
      </form>
      {list.length === 0 ? (
        <p class="tenvo-wing__empty">{t('noNotes')}</p>
      ) : (
        <ul class="tenvo-wing__notes" data-testid="calendar-notes-list">
          {list.map((note) => (
            <li key={note.id}>
              <label>
                <input type="checkbox" checked={note.done} aria-label={t('markDone')} onChange={() => store({ ...notes, [day]: list.map((n) => (n.id === note.id ? { ...n, done: !n.done } : n)) })} />
                <span>{note.time}</span> <span>{note.text}</span>
              </label>
              <button type="button" aria-label={t('removeNote')} onClick={() => store({ ...notes, [day]: list.filter((n) => n.id !== note.id) })}>
                ✕
              </button>
            </li>
          ))}
        </ul>
      )}
      <ExchangePanel
        lang={lang}
        testId="notes-exchange"
        build={() => notesShareBundle(ctx, notes, { dateKey: day, senderName: senderName ?? '' })}
        importText={(input) => {
          const result = importWorkspaceNotes(ctx, input, day);
          if (!result.ok) return result;
          setNotes(result.notesByDate);
          return { ok: true, message: t('importedNotes', { count: result.addedCount }) };
        }}
      />
    </section>
  );
}
