import type { MessageTable } from '../../core/i18n/catalogue';
import type en from './en';

export default {
  studioKanji: 'Chữ Hán',
  studioVocab: 'Từ vựng',
  studyLevel: 'Cấp độ',
  studyTranslationLanguage: 'Ngôn ngữ dịch',
  studySearchLabel: 'Tìm Hán tự và từ',
  studySearchPlaceholder: 'Hán tự, kana, romaji hoặc nghĩa',
  studyLoading: 'Đang tải dữ liệu học…',
  studyNothingFound: 'Không tìm thấy kết quả nào.',
  studyNoData: 'Không tải được dữ liệu học. Hãy kiểm tra kết nối và thử lại.',
  studyRetry: 'Thử lại',
  studyUnit: 'Bài {{number}}',
  studyWords: '{{count}} từ',
  studyWords_one: '{{count}} từ',
  studyKanjiCount: '{{count}} Hán tự',
  studyStrokes: '{{count}} nét',
  studyStrokes_one: '{{count}} nét',
  studyOnReading: 'Âm On',
  studyKunReading: 'Âm Kun',
  studyExamples: 'Ví dụ',
  studyFilesMissing: 'Không tải được một số tệp học ({{files}}). Đang hiển thị bộ dữ liệu có sẵn.',
  studyBuiltIn: 'Đang hiển thị bộ dữ liệu học có sẵn.',
  studyRowsSkipped: 'Đã bỏ qua {{count}} mục bị hỏng.',
  studyAttribution: '{{total}} Hán tự thường dụng · EDRDG JMdict / KANJIDIC2 (CC BY-SA 4.0) · KanjiVG (CC BY-SA 3.0).',
  studyAttributionExamples: 'Danh sách từ: Jonathan Waller (CC BY) · Câu ví dụ: Tatoeba (CC BY 2.0 FR), TALPCo (CC BY 4.0).',
} satisfies MessageTable<keyof typeof en>;
