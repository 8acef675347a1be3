import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  studioKanji: 'Kanji iyerogliflari',
  studioVocab: 'Lug‘at',
  studyLevel: 'Daraja',
  studyTranslationLanguage: 'Tarjima tili',
  studySearchLabel: 'Kanji va so‘zlarni qidirish',
  studySearchPlaceholder: 'Kanji, kana, romaji yoki ma’no',
  studyLoading: 'O‘quv ma’lumotlari yuklanmoqda…',
  studyNothingFound: 'Bu qidiruv bo‘yicha hech narsa topilmadi.',
  studyNoData: 'O‘quv ma’lumotlarini yuklab bo‘lmadi. Ulanishni tekshirib, qayta urinib ko‘ring.',
  studyRetry: 'Qayta urinish',
  studyUnit: '{{number}}-bo‘lim',
  studyWords: '{{count}} ta so‘z',
  studyWords_one: '{{count}} ta so‘z',
  studyKanjiCount: '{{count}} ta kanji',
  studyStrokes: '{{count}} ta chiziq',
  studyStrokes_one: '{{count}} ta chiziq',
  studyOnReading: 'On o‘qilishi',
  studyKunReading: 'Kun o‘qilishi',
  studyExamples: 'Misollar',
  studyFilesMissing: 'Ba’zi o‘quv fayllarini yuklab bo‘lmadi ({{files}}). O‘rniga ichki to‘plam ko‘rsatilmoqda.',
  studyBuiltIn: 'Ichki o‘quv to‘plami ko‘rsatilmoqda.',
  studyRowsSkipped: '{{count}} ta buzilgan yozuv o‘tkazib yuborildi.',
  studyAttribution: '{{total}} ta Jōyō kanji · EDRDG JMdict / KANJIDIC2 (CC BY-SA 4.0) · KanjiVG (CC BY-SA 3.0).',
  studyAttributionExamples: 'So‘z ro‘yxatlari: Jonathan Waller (CC BY) · Misol gaplar: Tatoeba (CC BY 2.0 FR), TALPCo (CC BY 4.0).',
} satisfies MessageTable<keyof typeof en>;
