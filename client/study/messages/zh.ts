import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  studioKanji: '汉字',
  studioVocab: '词汇',
  studyLevel: '级别',
  studyTranslationLanguage: '翻译语言',
  studySearchLabel: '搜索汉字和单词',
  studySearchPlaceholder: '汉字、假名、罗马字或词义',
  studyLoading: '正在加载学习数据…',
  studyNothingFound: '没有找到符合的结果。',
  studyNoData: '无法加载学习数据。请检查网络连接后重试。',
  studyRetry: '重试',
  studyUnit: '第{{number}}单元',
  studyWords: '{{count}}个单词',
  studyWords_one: '{{count}}个单词',
  studyKanjiCount: '{{count}}个汉字',
  studyStrokes: '{{count}}画',
  studyStrokes_one: '{{count}}画',
  studyOnReading: '音读',
  studyKunReading: '训读',
  studyExamples: '例词',
  studyFilesMissing: '部分学习文件无法加载（{{files}}），正在显示内置数据。',
  studyBuiltIn: '正在显示内置学习数据。',
  studyRowsSkipped: '已跳过{{count}}条损坏的条目。',
  studyAttribution: '常用汉字{{total}}个 · EDRDG JMdict / KANJIDIC2 (CC BY-SA 4.0) · KanjiVG (CC BY-SA 3.0)。',
  studyAttributionExamples: '词表：Jonathan Waller (CC BY) · 例句：Tatoeba (CC BY 2.0 FR)、TALPCo (CC BY 4.0)。',
} satisfies MessageTable<keyof typeof en>;
