// The kanji and vocabulary panels of the study studio: a level or unit, a search, one kanji open.
import { useEffect, useState } from 'preact/hooks';
import { pickMeaning, textDirection, type StudyLanguage } from './data/languages';
import type { KanjiRecord, LevelKey, VocabItem, VocabUnit } from './data/records';
import type { StudyData } from './data/studyData';
import { studyMessages } from './messages';

const t = studyMessages.translate;

/** A loader's answer, redrawn when its inputs change; a stale answer is dropped. */
export function useLoaded<T>(load: () => Promise<T>, inputs: readonly unknown[]): { loading: boolean; value: T | null; reload: () => void } {
  const [state, setState] = useState<{ loading: boolean; value: T | null }>({ loading: true, value: null });
  const [attempt, setAttempt] = useState(0);
  useEffect(() => {
    let current = true;
    setState((s) => ({ loading: true, value: s.value }));
    load().then(
      (value) => current && setState({ loading: false, value }),
      () => current && setState({ loading: false, value: null }),
    );
    return () => {
      current = false;
    };
  }, [...inputs, attempt]);
  return { ...state, reload: () => setAttempt((n) => n + 1) };
}

function Translated({ text, lang, class: className }: { text: string; lang: StudyLanguage; class?: string }) {
  return <span class={className} lang={lang} dir={textDirection(lang)}>{text}</span>;
}

function Empty({ loading, onRetry, searching }: { loading: boolean; onRetry: () => void; searching: boolean }) {
  if (loading) return <p role="status" data-testid="studio-loading">{t('studyLoading')}</p>;
  if (searching) return <p data-testid="studio-empty">{t('studyNothingFound')}</p>;
  return (
    <p data-testid="studio-no-data">
      {t('studyNoData')} <button type="button" class="tenvo-studio__chip" onClick={onRetry}>{t('studyRetry')}</button>
    </p>
  );
}

function KanjiDetail({ record, lang }: { record: KanjiRecord; lang: StudyLanguage }) {
  return (
    <section class="tenvo-studio__detail" data-testid="studio-kanji-detail" aria-live="polite">
      <p class="tenvo-studio__char" data-testid="studio-char" lang="ja">{record.char}</p>
      <p>
        <Translated text={pickMeaning(record.meaning, lang)} lang={lang} /> · {t('studyStrokes', { count: record.strokes })} · {record.jlpt}
      </p>
      {record.onyomi.length > 0 && <p lang="ja">{t('studyOnReading')}: {record.onyomi.join('、')}</p>}
      {record.kunyomi.length > 0 && <p lang="ja">{t('studyKunReading')}: {record.kunyomi.join('、')}</p>}
      <p><Translated text={pickMeaning(record.mnemonic, lang)} lang={lang} /></p>
      <h3>{t('studyExamples')}</h3>
      <ul class="tenvo-studio__words">
        {record.examples.map((e) => (
          <li class="tenvo-studio__word" key={e.word}>
            <span lang="ja">{e.word}（{e.reading}）</span> — <Translated text={pickMeaning(e.meaning, lang)} lang={lang} />
          </li>
        ))}
      </ul>
    </section>
  );
}

export function KanjiPanel({ data, level, lang, query, char, onOpen }: {
  data: StudyData; level: LevelKey; lang: StudyLanguage; query: string; char: string | null; onOpen: (char: string) => void;
}) {
  const searching = query.trim() !== '';
  const list = useLoaded(() => (searching ? data.searchKanji(query, { lang }) : data.loadKanjiLevel(level, lang)), [level, lang, query]);
  const open = useLoaded(() => (char ? data.findKanji(char, lang) : Promise.resolve(null)), [char, lang]);
  const records = list.value ?? [];
  return (
    <div data-testid="studio-kanji">
      {open.value && <KanjiDetail record={open.value} lang={lang} />}
      {records.length === 0 ? <Empty loading={list.loading} onRetry={list.reload} searching={searching} /> : (
        <>
          <p class="tenvo-studio__small">{t('studyKanjiCount', { count: records.length })}</p>
          <ul class="tenvo-studio__grid" data-testid="studio-kanji-grid">
            {records.slice(0, 300).map((r) => (
              <li key={r.id}>
                <button type="button" class="tenvo-studio__cell" aria-pressed={r.char === open.value?.char} onClick={() => onOpen(r.char)}>
                  <span class="tenvo-studio__glyph" lang="ja">{r.char}</span>
                  <Translated class="tenvo-studio__small" text={pickMeaning(r.meaning, lang)} lang={lang} />
                </button>
              </li>
            ))}
          </ul>
        </>
      )}
    </div>
  );
}

function WordRow({ item, lang }: { item: VocabItem; lang: StudyLanguage }) {
  return (
    <li class="tenvo-studio__word" data-testid="studio-word" data-id={item.id}>
      <strong lang="ja">{item.word}</strong> <span lang="ja">{item.reading !== item.word ? `（${item.reading}）` : ''}</span> —{' '}
      <Translated text={pickMeaning(item.meaning, lang)} lang={lang} />
      <span class="tenvo-studio__small" lang="ja">{item.exampleJa}</span>
      <Translated class="tenvo-studio__small" text={pickMeaning(item.exampleMeaning, lang)} lang={lang} />
    </li>
  );
}

export function VocabPanel({ data, level, lang, query }: { data: StudyData; level: LevelKey; lang: StudyLanguage; query: string }) {
  const searching = query.trim() !== '';
  const [unitNumber, setUnitNumber] = useState(1);
  useEffect(() => setUnitNumber(1), [level]);
  const units = useLoaded(() => data.loadKotobaUnits(level, { lang }), [level, lang]);
  const found = useLoaded(() => (searching ? data.searchVocab(query, { lang }) : Promise.resolve([])), [query, lang]);
  if (searching) {
    const items = found.value ?? [];
    return items.length === 0 ? <Empty loading={found.loading} onRetry={found.reload} searching /> : (
      <ul class="tenvo-studio__words" data-testid="studio-words">{items.slice(0, 100).map((item) => <WordRow key={item.id} item={item} lang={lang} />)}</ul>
    );
  }
  const list: readonly VocabUnit[] = units.value ?? [];
  const unit = list.find((u) => u.unitNumber === unitNumber) ?? list[0];
  if (!unit) return <Empty loading={units.loading} onRetry={units.reload} searching={false} />;
  return (
    <div data-testid="studio-vocab">
      <div class="tenvo-studio__units" role="group" aria-label={t('studioVocab')}>
        {list.map((u) => (
          <button key={u.unitKey} type="button" class="tenvo-studio__chip" aria-pressed={u === unit} onClick={() => setUnitNumber(u.unitNumber)}>
            {t('studyUnit', { number: u.unitNumber })}
          </button>
        ))}
      </div>
      <h3 data-testid="studio-unit">{t('studyUnit', { number: unit.unitNumber })} · {t('studyWords', { count: unit.totalWords })}</h3>
      <ul class="tenvo-studio__words" data-testid="studio-words">{unit.items.map((item) => <WordRow key={item.id} item={item} lang={lang} />)}</ul>
    </div>
  );
}
