import { useState } from 'preact/hooks';
import type { OverlayProps } from '../core/features/manifest';
import { useShell } from '../core/navigation/shellContext';
import { useStore } from '../core/store/useStore';
import { localStore } from '../core/storage/safeStorage';
import { STORAGE_KEYS } from '../core/storage/storageKeys';
import { Overlay } from '../ui/Overlay';
import { STUDY_LANGUAGE_PICKER_ORDER, type StudyLanguage } from './data/languages';
import { LEVEL_KEYS, type LevelKey } from './data/records';
import { studyData } from './data/runtimeStudyData';
import { TRANSLATION_LANGUAGE_KEY, translationLanguage } from './data/translationLanguage';
import { studyMessages } from './messages';
import { ReviewPanel } from './ReviewPanel';
import { KanjiPanel, VocabPanel } from './StudyPanels';
import type { StudioParams } from './studyAddress';
import './studio.css';

const TITLES = { kanji: 'studioKanji', vocab: 'studioVocab', review: 'studioReview' } as const;
const JOYO_TOTAL = 2136;
const t = studyMessages.translate;

function storedTranslationLanguage(clientLanguage: string): StudyLanguage {
  return translationLanguage({
    stored: localStore.read(TRANSLATION_LANGUAGE_KEY),
    clientLanguage,
    languageChosen: localStore.read(STORAGE_KEYS.LANG) === 'ja' && localStore.read(STORAGE_KEYS.LANG_SELECTED) === 'true',
  });
}

function Notices() {
  const issues = useStore(studyData().issues);
  return (
    <>
      {issues.missingFiles.length > 0 && <p class="tenvo-studio__notice" role="status" data-testid="studio-missing">{t('studyFilesMissing', { files: issues.missingFiles.join(', ') })}</p>}
      {issues.missingFiles.length === 0 && issues.usingBuiltIn && <p class="tenvo-studio__notice" role="status" data-testid="studio-builtin">{t('studyBuiltIn')}</p>}
      {issues.skippedRows > 0 && <p class="tenvo-studio__notice" role="status" data-testid="studio-skipped">{t('studyRowsSkipped', { count: issues.skippedRows })}</p>}
    </>
  );
}

export default function KanjiVocabStudio({ params: studio, onClose }: OverlayProps<StudioParams>) {
  const { lang: clientLanguage } = useShell();
  const data = studyData();
  const [tab, setTab] = useState<keyof typeof TITLES>(studio.tab);
  const [level, setLevel] = useState<LevelKey>('N5');
  const [lang, setLang] = useState<StudyLanguage>(() => storedTranslationLanguage(clientLanguage));
  const [query, setQuery] = useState(studio.query ?? '');
  const [char, setChar] = useState(studio.char);
  const [pickerUsed, setPickerUsed] = useState(false);
  const pickLanguage = (code: StudyLanguage) => {
    localStore.write(TRANSLATION_LANGUAGE_KEY, code);
    setLang(code);
  };
  return (
    <Overlay title={t(TITLES[tab])} testId="study-studio" onClose={onClose} full>
      <div class="tenvo-studio__tools">
        <div class="tenvo-studio__tabs" role="group">
          {(['kanji', 'vocab', 'review'] as const).map((id) => (
            <button key={id} type="button" class="tenvo-studio__chip" aria-pressed={tab === id} data-testid={`studio-tab-${id}`} onClick={() => setTab(id)}>{t(TITLES[id])}</button>
          ))}
        </div>
        <div class="tenvo-studio__levels" role="group" aria-label={t('studyLevel')}>
          {LEVEL_KEYS.map((key) => (
            <button key={key} type="button" class="tenvo-studio__chip" aria-pressed={level === key} data-testid={`studio-level-${key}`} onClick={() => setLevel(key)}>{key}</button>
          ))}
        </div>
        <label>
          {t('studyTranslationLanguage')}{' '}
          <select
            value={lang} data-testid="studio-language" onFocus={() => setPickerUsed(true)} onPointerDown={() => setPickerUsed(true)}
            onChange={(e) => pickLanguage((e.currentTarget as HTMLSelectElement).value as StudyLanguage)}
          >
            {/* The other languages' names need fonts of their scripts: listed once the picker is used. */}
            {STUDY_LANGUAGE_PICKER_ORDER.filter((l) => pickerUsed || l.code === lang).map((l) => <option key={l.code} value={l.code}>{l.flag} {l.label}</option>)}
          </select>
        </label>
        <input
          type="search" class="tenvo-studio__search" value={query} data-testid="studio-search"
          aria-label={t('studySearchLabel')} placeholder={t('studySearchPlaceholder')}
          onInput={(e) => setQuery((e.currentTarget as HTMLInputElement).value)}
        />
      </div>
      <Notices />
      {tab === 'kanji' && <KanjiPanel data={data} level={level} lang={lang} query={query} char={char} onOpen={setChar} />}
      {tab === 'vocab' && <VocabPanel data={data} level={level} lang={lang} query={query} />}
      {tab === 'review' && <ReviewPanel data={data} lang={lang} />}
      <footer class="tenvo-studio__footer" data-testid="studio-attribution">
        <p>{t('studyAttribution', { total: JOYO_TOTAL.toLocaleString(clientLanguage) })}</p>
        <p>{t('studyAttributionExamples')}</p>
      </footer>
    </Overlay>
  );
}
