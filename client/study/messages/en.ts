// English: the reference key set. Every other table carries exactly these keys.
const en = {
  // the kanji and vocabulary studio
  studioKanji: 'Kanji',
  studioVocab: 'Vocabulary',
  studyLevel: 'Level',
  studyTranslationLanguage: 'Translation language',
  studySearchLabel: 'Search kanji and words',
  studySearchPlaceholder: 'Kanji, kana, romaji or meaning',
  studyLoading: 'Loading study data…',
  studyNothingFound: 'Nothing found for this search.',
  studyNoData: 'No study data could be loaded. Check the connection and try again.',
  studyRetry: 'Try again',
  studyUnit: 'Unit {{number}}',
  studyWords: '{{count}} words',
  studyWords_one: '{{count}} word',
  studyKanjiCount: '{{count}} kanji',
  studyStrokes: '{{count}} strokes',
  studyStrokes_one: '{{count}} stroke',
  studyOnReading: 'On',
  studyKunReading: 'Kun',
  studyExamples: 'Examples',
  studyFilesMissing: 'Some study files could not be loaded ({{files}}). The built-in set is shown instead.',
  studyBuiltIn: 'The built-in study set is shown.',
  studyRowsSkipped: '{{count}} damaged entries were skipped.',
  studyAttribution: '{{total}} Jōyō kanji · EDRDG JMdict / KANJIDIC2 (CC BY-SA 4.0) · KanjiVG (CC BY-SA 3.0).',
  studyAttributionExamples: 'Word lists: Jonathan Waller (CC BY) · Example sentences: Tatoeba (CC BY 2.0 FR), TALPCo (CC BY 4.0).',
};

export default en;
