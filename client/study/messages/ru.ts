import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  studioKanji: 'Кандзи',
  studioVocab: 'Лексика',
  studyLevel: 'Уровень',
  studyTranslationLanguage: 'Язык перевода',
  studySearchLabel: 'Поиск кандзи и слов',
  studySearchPlaceholder: 'Кандзи, кана, ромадзи или значение',
  studyLoading: 'Загрузка учебных данных…',
  studyNothingFound: 'По этому запросу ничего не найдено.',
  studyNoData: 'Не удалось загрузить учебные данные. Проверьте соединение и попробуйте снова.',
  studyRetry: 'Повторить',
  studyUnit: 'Урок {{number}}',
  studyWords: 'Слов: {{count}}',
  studyWords_one: '{{count}} слово',
  studyKanjiCount: 'Кандзи: {{count}}',
  studyStrokes: 'Черт: {{count}}',
  studyStrokes_one: '{{count}} черта',
  studyOnReading: 'Он',
  studyKunReading: 'Кун',
  studyExamples: 'Примеры',
  studyFilesMissing: 'Некоторые учебные файлы не загрузились ({{files}}). Показан встроенный набор.',
  studyBuiltIn: 'Показан встроенный учебный набор.',
  studyRowsSkipped: 'Пропущено повреждённых записей: {{count}}.',
  studyAttribution: 'Кандзи дзёё: {{total}} · EDRDG JMdict / KANJIDIC2 (CC BY-SA 4.0) · KanjiVG (CC BY-SA 3.0).',
  studyAttributionExamples: 'Списки слов: Jonathan Waller (CC BY) · Примеры: Tatoeba (CC BY 2.0 FR), TALPCo (CC BY 4.0).',
} satisfies MessageTable<keyof typeof en>;
