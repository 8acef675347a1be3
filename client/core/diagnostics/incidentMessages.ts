import { INTERFACE_LANGUAGES, type InterfaceLanguage, type LocalizedText } from '../i18n/languages';
import { fillPlaceholders } from '../i18n/translate';

// Incident messages travel in all seven languages at once: an incident is stored, shown in
// whatever language the page has then, and copied into reports in that form. So their texts are
// one table of seven-language templates with `{{name}}` placeholders, filled in every language
// alike by `incidentText`. Always rendered as text, never as markup.
export const INCIDENT_TEXTS = {
  // notices
  guardianName: {
    ja: 'Tenvo Guardian',
    uz: 'Tenvo Guardian',
    en: 'Tenvo Guardian',
    ru: 'Tenvo Guardian',
    zh: 'Tenvo Guardian',
    vi: 'Tenvo Guardian',
    ne: 'Tenvo Guardian',
  },
  storageCorruption: {
    ja: '破損したローカルストレージの項目を {{n}} 件検出し、自動修復しました。',
    uz: 'Mahalliy xotiradagi {{n}} ta buzilgan yozuv aniqlandi va avtomatik tuzatildi.',
    en: 'Detected and auto-repaired {{n}} corrupted local storage entry(s).',
    ru: 'Обнаружено и автоматически исправлено повреждённых записей локального хранилища: {{n}}.',
    zh: '检测到 {{n}} 条损坏的本地存储记录，已自动修复。',
    vi: 'Đã phát hiện và tự động sửa {{n}} mục bộ nhớ cục bộ bị hỏng.',
    ne: 'स्थानीय भण्डारणका {{n}} वटा बिग्रिएका प्रविष्टि पत्ता लगाई स्वतः सच्याइयो।',
  },
  quotaFromError: {
    ja: 'ストレージの容量上限に達したため、一時キャッシュを {{n}} 件自動で削除しました。',
    uz: 'Xotira hajmi chegarasiga yetildi — {{n}} ta vaqtinchalik kesh yozuvi avtomatik o‘chirildi.',
    en: 'Storage quota limit reached — automatically cleared {{n}} transient cache items.',
    ru: 'Достигнут предел хранилища — автоматически удалено временных записей кэша: {{n}}.',
    zh: '存储空间已达上限 — 已自动清除 {{n}} 条临时缓存。',
    vi: 'Bộ nhớ đã đầy — đã tự động xóa {{n}} mục bộ nhớ đệm tạm thời.',
    ne: 'भण्डारणको सीमा पुग्यो — {{n}} वटा अस्थायी क्यास स्वतः हटाइयो।',
  },
  quotaFromRejection: {
    ja: 'ストレージ容量の超過を検出し、古いキャッシュを {{n}} 件削除しました。',
    uz: 'Xotira to‘lib ketgani aniqlandi — {{n}} ta eskirgan kesh yozuvi o‘chirildi.',
    en: 'Storage quota overflow caught — cleared {{n}} stale cache entries.',
    ru: 'Обнаружено переполнение хранилища — удалено устаревших записей кэша: {{n}}.',
    zh: '检测到存储空间溢出 — 已清除 {{n}} 条过期缓存。',
    vi: 'Phát hiện tràn bộ nhớ — đã xóa {{n}} mục bộ nhớ đệm cũ.',
    ne: 'भण्डारण भरिएको पत्ता लाग्यो — {{n}} वटा पुराना क्यास हटाइयो।',
  },
  runtimeError: {
    ja: 'バックグラウンドで発生した予期しない実行時エラーを捕捉し、隔離しました。',
    uz: 'Fonda yuz bergan kutilmagan ish vaqti xatosi ushlandi va ajratib qo‘yildi.',
    en: 'Caught and isolated an unexpected background runtime error.',
    ru: 'Непредвиденная фоновая ошибка выполнения перехвачена и изолирована.',
    zh: '已捕获并隔离一个意外的后台运行错误。',
    vi: 'Đã bắt và cô lập một lỗi chạy nền ngoài ý muốn.',
    ne: 'पृष्ठभूमिमा आएको एउटा अनपेक्षित रनटाइम त्रुटि समातेर अलग गरियो।',
  },
  staleChunk: {
    ja: 'アプリの更新後に古い画面ファイルを検出しました。再読み込みすると修復されます。',
    uz: 'Ilova yangilangandan so‘ng eskirgan sahifa fayli aniqlandi — tuzatish uchun qayta yuklang.',
    en: 'Detected an outdated screen bundle after an app update — reload to heal.',
    ru: 'После обновления приложения обнаружен устаревший файл экрана — перезагрузите, чтобы исправить.',
    zh: '应用更新后检测到过期的页面文件 — 重新加载即可修复。',
    vi: 'Phát hiện tệp màn hình đã cũ sau khi cập nhật ứng dụng — hãy tải lại để khắc phục.',
    ne: 'एप अपडेटपछि पुरानो स्क्रिन फाइल भेटियो — सच्याउन पुनः लोड गर्नुहोस्।',
  },
  reloadLatest: {
    ja: '最新版を読み込む',
    uz: 'Eng so‘nggi versiyani yuklash',
    en: 'Reload Latest Version',
    ru: 'Загрузить последнюю версию',
    zh: '加载最新版本',
    vi: 'Tải phiên bản mới nhất',
    ne: 'नयाँ संस्करण लोड गर्नुहोस्',
  },
  renderCrash: {
    ja: '画面の描画エラーを捕捉し、安全な復旧モードを有効にしました。',
    uz: 'Interfeysni chizishdagi xato ushlandi va xavfsiz tiklash rejimi yoqildi.',
    en: 'Caught a UI rendering error and activated safe recovery mode.',
    ru: 'Перехвачена ошибка отрисовки интерфейса, включён безопасный режим восстановления.',
    zh: '已捕获界面渲染错误，并启用安全恢复模式。',
    vi: 'Đã bắt lỗi hiển thị giao diện và bật chế độ khôi phục an toàn.',
    ne: 'स्क्रिन देखाउँदा आएको त्रुटि समातियो र सुरक्षित पुनर्स्थापना मोड सुरु गरियो।',
  },
  invalidTab: {
    ja: '不明なタブ「{{tab}}」への移動を検出し、有効な画面へ自動で切り替えました。',
    uz: 'Noma’lum "{{tab}}" bo‘limiga o‘tish aniqlandi va avtomatik ravishda to‘g‘ri sahifaga yo‘naltirildi.',
    en: 'Detected navigation to unknown tab "{{tab}}" and automatically routed to the valid screen.',
    ru: 'Обнаружен переход на неизвестную вкладку «{{tab}}», выполнено автоматическое перенаправление на правильный экран.',
    zh: '检测到跳转至未知标签页“{{tab}}”，已自动转到有效页面。',
    vi: 'Phát hiện chuyển đến thẻ không xác định "{{tab}}" và đã tự động chuyển về màn hình hợp lệ.',
    ne: 'अज्ञात ट्याब "{{tab}}" मा जान खोजेको पत्ता लाग्यो र स्वतः सही स्क्रिनमा पठाइयो।',
  },
  invalidRole: {
    ja: '不正なユーザー種別「{{role}}」を検出し、修復しました。',
    uz: 'Noto‘g‘ri foydalanuvchi roli "{{role}}" aniqlandi va tuzatildi.',
    en: 'Invalid user role "{{role}}" detected and repaired.',
    ru: 'Обнаружена и исправлена недопустимая роль пользователя «{{role}}».',
    zh: '检测到无效的用户身份“{{role}}”，已修复。',
    vi: 'Đã phát hiện và sửa vai trò người dùng không hợp lệ "{{role}}".',
    ne: 'अमान्य प्रयोगकर्ता भूमिका "{{role}}" पत्ता लगाई सच्याइयो।',
  },
  authProfileDesync: {
    ja: 'ログイン中のユーザーと端末上のプロフィール表示の不一致を検出し、自動で同期しました。',
    uz: 'Kirgan foydalanuvchi va qurilmadagi profil ma’lumotlari o‘rtasida nomuvofiqlik aniqlandi; avtomatik moslashtirildi.',
    en: 'Detected mismatch between authenticated user and local profile display; auto-synced.',
    ru: 'Обнаружено расхождение между вошедшим пользователем и локальным профилем; данные синхронизированы автоматически.',
    zh: '检测到已登录用户与本地资料显示不一致，已自动同步。',
    vi: 'Phát hiện thông tin hồ sơ trên máy không khớp với người dùng đã đăng nhập; đã tự động đồng bộ.',
    ne: 'लगइन गरेको प्रयोगकर्ता र यस उपकरणको प्रोफाइल विवरण मेल नखाएको पत्ता लाग्यो; स्वतः मिलाइयो।',
  },
  malformedApplication: {
    ja: 'ステータスのない応募記録を検出し、「submitted」に自動修復しました。',
    uz: 'Holati ko‘rsatilmagan ariza yozuvi aniqlandi va avtomatik ravishda "submitted" holatiga tuzatildi.',
    en: 'Detected application record missing status field and auto-repaired it to "submitted".',
    ru: 'Обнаружена заявка без статуса; ей автоматически присвоен статус «submitted».',
    zh: '检测到缺少状态字段的申请记录，已自动修复为“submitted”。',
    vi: 'Phát hiện hồ sơ ứng tuyển thiếu trạng thái và đã tự động sửa thành "submitted".',
    ne: 'स्थिति नभएको आवेदन रेकर्ड भेटियो र स्वतः "submitted" बनाइयो।',
  },
  requiredField: {
    ja: '必須項目',
    uz: 'Majburiy maydon',
    en: 'Required field',
    ru: 'Обязательное поле',
    zh: '必填项',
    vi: 'Trường bắt buộc',
    ne: 'अनिवार्य फिल्ड',
  },
  // form guidance: what a field lacks ({{field}} is its label)
  fieldTooShort: {
    ja: '「{{field}}」は{{min}}文字以上必要です（該当欄へ移動しました）。',
    uz: '"{{field}}" kamida {{min}} ta belgidan iborat bo‘lishi kerak (maydonga o‘tkazildi).',
    en: '"{{field}}" must be at least {{min}} characters (scrolled to field).',
    ru: 'Поле «{{field}}» должно содержать не менее {{min}} символов (выполнен переход к полю).',
    zh: '“{{field}}”至少需要 {{min}} 个字符（已滚动到该字段）。',
    vi: '"{{field}}" phải có ít nhất {{min}} ký tự (đã cuộn đến trường này).',
    ne: '"{{field}}" कम्तीमा {{min}} अक्षरको हुनुपर्छ (फिल्डमा लगियो)।',
  },
  fieldBadEmail: {
    ja: '「{{field}}」に有効なメールアドレスが入力されていません。',
    uz: '"{{field}}" maydonida to‘g‘ri email manzili yo‘q.',
    en: '"{{field}}" does not contain a valid email address.',
    ru: 'Поле «{{field}}» не содержит действительного адреса электронной почты.',
    zh: '“{{field}}”不是有效的电子邮箱地址。',
    vi: '"{{field}}" không phải là địa chỉ email hợp lệ.',
    ne: '"{{field}}" मा मान्य इमेल ठेगाना छैन।',
  },
  fieldBadFormat: {
    ja: '「{{field}}」の形式を確認してください。',
    uz: 'Iltimos, "{{field}}" formatini tekshiring.',
    en: 'Please check the format of "{{field}}".',
    ru: 'Проверьте формат поля «{{field}}».',
    zh: '请检查“{{field}}”的格式。',
    vi: 'Vui lòng kiểm tra định dạng của "{{field}}".',
    ne: 'कृपया "{{field}}" को ढाँचा जाँच गर्नुहोस्।',
  },
  fieldPattern: {
    ja: '「{{field}}」が必要な形式と一致しません（該当欄へ移動しました）。',
    uz: '"{{field}}" talab qilingan formatga mos emas (maydonga o‘tkazildi).',
    en: '"{{field}}" does not match the required format (scrolled to field).',
    ru: 'Поле «{{field}}» не соответствует требуемому формату (выполнен переход к полю).',
    zh: '“{{field}}”不符合要求的格式（已滚动到该字段）。',
    vi: '"{{field}}" không đúng định dạng yêu cầu (đã cuộn đến trường này).',
    ne: '"{{field}}" आवश्यक ढाँचासँग मेल खाँदैन (फिल्डमा लगियो)।',
  },
  fieldRequired: {
    ja: '送信する前に「{{field}}」を入力してください。該当欄へ移動しました。',
    uz: 'Yuborishdan oldin "{{field}}" maydonini to‘ldiring — to‘g‘ridan-to‘g‘ri unga o‘tkazildi.',
    en: '"{{field}}" is required before submitting — scrolled directly to it.',
    ru: 'Перед отправкой заполните поле «{{field}}» — выполнен переход прямо к нему.',
    zh: '提交前必须填写“{{field}}” — 已直接滚动到该字段。',
    vi: 'Cần điền "{{field}}" trước khi gửi — đã cuộn thẳng đến trường này.',
    ne: 'पठाउनुअघि "{{field}}" भर्नुपर्छ — सिधै त्यहाँ लगियो।',
  },
  // the lines of a full check
  checkStorage: {
    ja: 'ローカルストレージの整合性（{{checked}} 件確認 / {{repaired}} 件修復）',
    uz: 'Mahalliy xotira yaxlitligi ({{checked}} ta tekshirildi / {{repaired}} ta tuzatildi)',
    en: 'Local Storage Integrity ({{checked}} checked / {{repaired}} repaired)',
    ru: 'Целостность локального хранилища (проверено: {{checked}} / исправлено: {{repaired}})',
    zh: '本地存储完整性（已检查 {{checked}} 项 / 已修复 {{repaired}} 项）',
    vi: 'Tính toàn vẹn bộ nhớ cục bộ (đã kiểm tra {{checked}} / đã sửa {{repaired}})',
    ne: 'स्थानीय भण्डारणको अखण्डता ({{checked}} जाँचियो / {{repaired}} सच्याइयो)',
  },
  checkButtons: {
    ja: '画面「{{title}}」のボタン監視（有効なボタン {{count}} 個）',
    uz: 'Faol sahifa "{{title}}" tugmalari nazorati ({{count}} ta faol tugma)',
    en: 'Active Page "{{title}}" Button Supervision ({{count}} active buttons)',
    ru: 'Контроль кнопок страницы «{{title}}» (активных кнопок: {{count}})',
    zh: '当前页面“{{title}}”按钮监控（{{count}} 个可用按钮）',
    vi: 'Giám sát nút của trang "{{title}}" ({{count}} nút đang hoạt động)',
    ne: 'सक्रिय पेज "{{title}}" को बटन निगरानी ({{count}} सक्रिय बटन)',
  },
  checkInvariants: {
    ja: 'ユーザー種別・セッション・応募のロジック確認（問題 {{issues}} 件 / 自動修復 {{healed}} 件）',
    uz: 'Rol, sessiya va arizalar mantiqi tekshiruvi ({{issues}} ta muammo / {{healed}} ta avtomatik tuzatildi)',
    en: 'Role, Session & Application Logic Check ({{issues}} issues / {{healed}} auto-healed)',
    ru: 'Проверка логики ролей, сессии и заявок (проблем: {{issues}} / исправлено: {{healed}})',
    zh: '身份、会话与申请逻辑检查（{{issues}} 个问题 / {{healed}} 个已自动修复）',
    vi: 'Kiểm tra logic vai trò, phiên và hồ sơ ứng tuyển ({{issues}} vấn đề / {{healed}} đã tự sửa)',
    ne: 'भूमिका, सत्र र आवेदनको तर्क जाँच ({{issues}} समस्या / {{healed}} स्वतः सच्याइयो)',
  },
  checkApiReachable: {
    ja: 'バックエンド API とプロキシの接続（OK: {{detail}}）',
    uz: 'Backend API va proksiga ulanish (OK: {{detail}})',
    en: 'Backend API & Proxy Reachability (OK: {{detail}})',
    ru: 'Доступность серверного API и прокси (OK: {{detail}})',
    zh: '后端 API 与代理连通性（正常: {{detail}}）',
    vi: 'Kết nối API máy chủ & Proxy (OK: {{detail}})',
    ne: 'ब्याकइन्ड API र प्रोक्सी जडान (OK: {{detail}})',
  },
  checkApiUnreachable: {
    ja: 'バックエンド API とプロキシの接続（接続不可: {{detail}}）',
    uz: 'Backend API va proksiga ulanish (Ulanib bo‘lmadi: {{detail}})',
    en: 'Backend API & Proxy Reachability (Unreachable: {{detail}})',
    ru: 'Доступность серверного API и прокси (Недоступно: {{detail}})',
    zh: '后端 API 与代理连通性（无法连接: {{detail}}）',
    vi: 'Kết nối API máy chủ & Proxy (Không kết nối được: {{detail}})',
    ne: 'ब्याकइन्ड API र प्रोक्सी जडान (जडान भएन: {{detail}})',
  },
} as const satisfies Readonly<Record<string, LocalizedText>>;

export type IncidentTextKey = keyof typeof INCIDENT_TEXTS;

/** The placeholder names of a template text. */
type Placeholders<Text extends string> = Text extends `${string}{{${infer Name}}}${infer Rest}` ? Name | Placeholders<Rest> : never;

/** A placeholder's value: the same in every language, or one per language. */
export type IncidentValue = string | number | LocalizedText;

/** The values a key's text asks for (none for a text without placeholders). */
type ValuesOf<K extends IncidentTextKey> = [Placeholders<(typeof INCIDENT_TEXTS)[K]['en']>] extends [never]
  ? []
  : [values: Readonly<Record<Placeholders<(typeof INCIDENT_TEXTS)[K]['en']>, IncidentValue>>];

const valueIn = (value: IncidentValue, lang: InterfaceLanguage): string | number => (typeof value === 'object' ? value[lang] : value);

/** A text in every language, as an incident's message, its placeholders filled. */
export function incidentText<K extends IncidentTextKey>(key: K, ...[values]: ValuesOf<K>): LocalizedText {
  const templates: LocalizedText = INCIDENT_TEXTS[key];
  const out = {} as Record<InterfaceLanguage, string>;
  for (const lang of INTERFACE_LANGUAGES) {
    const filled = values ? Object.fromEntries(Object.entries(values as Readonly<Record<string, IncidentValue>>).map(([name, value]) => [name, valueIn(value, lang)])) : undefined;
    out[lang] = fillPlaceholders(templates[lang], filled);
  }
  return out;
}
