import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  studioKanji: '漢字',
  studioVocab: '語彙',
  studyLevel: 'レベル',
  studyTranslationLanguage: '訳の言語',
  studySearchLabel: '漢字と単語を検索',
  studySearchPlaceholder: '漢字・かな・ローマ字・意味',
  studyLoading: '学習データを読み込んでいます…',
  studyNothingFound: 'この検索に合うものはありません。',
  studyNoData: '学習データを読み込めませんでした。接続を確認して、もう一度お試しください。',
  studyRetry: 'もう一度',
  studyUnit: 'ユニット {{number}}',
  studyWords: '{{count}}語',
  studyWords_one: '{{count}}語',
  studyKanjiCount: '漢字 {{count}}字',
  studyStrokes: '{{count}}画',
  studyStrokes_one: '{{count}}画',
  studyOnReading: '音読み',
  studyKunReading: '訓読み',
  studyExamples: '用例',
  studyFilesMissing: '一部の学習ファイルを読み込めませんでした（{{files}}）。内蔵のデータを表示しています。',
  studyBuiltIn: '内蔵の学習データを表示しています。',
  studyRowsSkipped: '壊れた項目 {{count}} 件を飛ばしました。',
  studyAttribution: '常用漢字 {{total}}字 · EDRDG JMdict / KANJIDIC2 (CC BY-SA 4.0) · KanjiVG (CC BY-SA 3.0)。',
  studyAttributionExamples: '単語リスト: Jonathan Waller (CC BY) · 例文: Tatoeba (CC BY 2.0 FR)、TALPCo (CC BY 4.0)。',
} satisfies MessageTable<keyof typeof en>;
