import { recordIncident, type IncidentReport } from '../diagnostics/incident';
import type { LocalizedText } from '../i18n/languages';
import { isAuthFormCall } from './endpoints';

export interface ApiFailure {
  readonly url: string;
  /** HTTP status; 0 when no answer arrived. */
  readonly status: number;
  readonly code?: string | undefined;
  readonly message?: string | undefined;
  readonly isUserAction: boolean;
  readonly actionLabel?: LocalizedText;
  readonly action?: () => void;
}

const DUPLICATE_EMAIL: LocalizedText = {
  ja: 'このメールアドレスは既に登録されています。メール欄のロックを解除しました。このままログインに切り替えることもできます。',
  uz: 'Bu email allaqachon ro‘yxatdan o‘tgan. Email maydoni qulfdan chiqarildi yoki to‘g‘ridan-to‘g‘ri Kirishga o‘tishingiz mumkin.',
  en: 'This email is already registered. Email input has been unlocked, or you can switch directly to Sign In.',
  ru: 'Этот email уже зарегистрирован. Поле email разблокировано, или вы можете сразу перейти ко входу.',
  zh: '该邮箱已注册。邮箱输入已解锁，您也可以直接切换到登录。',
  vi: 'Email này đã được đăng ký. Ô nhập email đã được mở khóa, hoặc bạn có thể chuyển thẳng sang Đăng nhập.',
  ne: 'यो इमेल पहिले नै दर्ता भइसकेको छ। इमेल फिल्ड खोलिएको छ, वा तपाईं सिधै साइन इनमा जान सक्नुहुन्छ।',
};

const ROLE_MISMATCH: LocalizedText = {
  ja: '選択した種別（ドライバー／企業）がこのアカウントと一致しません。種別を切り替えてログインしてください。',
  uz: 'Tanlangan rol (Haydovchi yoki Kompaniya) bu akkauntga mos emas. Kirish uchun rolni almashtiring.',
  en: 'Selected role (Driver vs Company) does not match this account. Please switch role to sign in.',
  ru: 'Выбранная роль (водитель или компания) не соответствует этому аккаунту. Смените роль, чтобы войти.',
  zh: '所选身份（司机或企业）与此账户不符。请切换身份后登录。',
  vi: 'Vai trò đã chọn (Tài xế hay Công ty) không khớp với tài khoản này. Vui lòng đổi vai trò để đăng nhập.',
  ne: 'छानिएको भूमिका (चालक वा कम्पनी) यो खातासँग मेल खाँदैन। साइन इन गर्न भूमिका बदल्नुहोस्।',
};

const RATE_LIMITED: LocalizedText = {
  ja: '短時間にリクエストが多すぎます。少し待ってから再度お試しください。',
  uz: 'Qisqa vaqt ichida juda ko‘p so‘rov yuborildi. Biroz kutib, qayta urinib ko‘ring.',
  en: 'Too many requests in a short period. Please wait a moment and try again.',
  ru: 'Слишком много запросов за короткое время. Подождите немного и попробуйте снова.',
  zh: '短时间内请求过多，请稍候再试。',
  vi: 'Quá nhiều yêu cầu trong thời gian ngắn. Vui lòng đợi một lát rồi thử lại.',
  ne: 'छोटो समयमा धेरै अनुरोधहरू भए। कृपया केही बेर पर्खेर फेरि प्रयास गर्नुहोस्।',
};

const PAYLOAD_TOO_LARGE: LocalizedText = {
  ja: 'アップロードした画像またはデータが大きすぎます。小さいファイルでお試しください。',
  uz: 'Yuklangan rasm yoki ma’lumot juda katta. Kichikroq fayl bilan urinib ko‘ring.',
  en: 'Uploaded image or payload is too large. Please try a smaller file.',
  ru: 'Загруженное изображение или данные слишком велики. Попробуйте файл меньшего размера.',
  zh: '上传的图片或数据过大，请尝试较小的文件。',
  vi: 'Hình ảnh hoặc dữ liệu tải lên quá lớn. Vui lòng thử tệp nhỏ hơn.',
  ne: 'अपलोड गरिएको तस्बिर वा डेटा धेरै ठूलो छ। कृपया सानो फाइल प्रयास गर्नुहोस्।',
};

const NETWORK_UNREACHABLE: LocalizedText = {
  ja: 'サーバーに接続できませんでした（パスワードの誤りではありません）。ネットワーク接続を確認してください。',
  uz: 'Serverga ulanib bo‘lmadi (parol xatosi emas). Internet aloqangizni tekshiring.',
  en: 'Could not reach the server (not a password error). Please check your network connection.',
  ru: 'Не удалось связаться с сервером (это не ошибка пароля). Проверьте подключение к сети.',
  zh: '无法连接服务器（并非密码错误）。请检查网络连接。',
  vi: 'Không thể kết nối máy chủ (không phải lỗi mật khẩu). Vui lòng kiểm tra kết nối mạng.',
  ne: 'सर्भरमा पुग्न सकिएन (पासवर्ड गल्ती होइन)। कृपया नेटवर्क जडान जाँच गर्नुहोस्।',
};

function serverBusy(status: number): LocalizedText {
  return {
    ja: `サーバーが一時的に混み合っています（HTTP ${status}）。入力した内容は保存されています。`,
    uz: `Server vaqtincha band (HTTP ${status}). Kiritgan ma’lumotlaringiz saqlab qolindi.`,
    en: `Server is temporarily busy (HTTP ${status}). Your entered data has been preserved.`,
    ru: `Сервер временно перегружен (HTTP ${status}). Введённые данные сохранены.`,
    zh: `服务器暂时繁忙（HTTP ${status}）。您输入的内容已保留。`,
    vi: `Máy chủ đang tạm thời quá tải (HTTP ${status}). Dữ liệu bạn đã nhập vẫn được giữ lại.`,
    ne: `सर्भर अस्थायी रूपमा व्यस्त छ (HTTP ${status})। तपाईंले भरेको डेटा सुरक्षित छ।`,
  };
}

type Classified = Pick<IncidentReport, 'code' | 'subsystem' | 'showBanner' | 'message'>;

/** Which incident, if any, a failed call makes. The rows are tested in order. */
export function classifyApiFailure(failure: ApiFailure): Classified | null {
  const { status, code, isUserAction } = failure;
  const message = (failure.message ?? '').toLowerCase();
  if (status === 404 && !isAuthFormCall(failure.url)) return null;
  if (status === 409 || code === 'EMAIL_EXISTS' || message.includes('already exists') || message.includes('allaqachon mavjud')) {
    return { code: 'AUTH_DUPLICATE_EMAIL', subsystem: 'auth', showBanner: isUserAction, message: DUPLICATE_EMAIL };
  }
  if (status === 403 && code === 'ROLE_MISMATCH') {
    return { code: 'AUTH_ROLE_MISMATCH', subsystem: 'auth', showBanner: true, message: ROLE_MISMATCH };
  }
  if (status === 429) return { code: 'API_RATE_LIMITED', subsystem: 'api', showBanner: isUserAction, message: RATE_LIMITED };
  if (status === 413) return { code: 'API_PAYLOAD_TOO_LARGE', subsystem: 'api', showBanner: true, message: PAYLOAD_TOO_LARGE };
  if (status === 0) return { code: 'API_NETWORK_UNREACHABLE', subsystem: 'api', showBanner: isUserAction, message: NETWORK_UNREACHABLE };
  if (status >= 500) return { code: `API_SERVER_${status}`, subsystem: 'api', showBanner: isUserAction, message: serverBusy(status) };
  return null;
}

/** Hands a failed call to diagnostics; answers the incident, or null when it makes none. */
export function reportApiIncident(failure: ApiFailure, record: (incident: IncidentReport) => void = recordIncident): IncidentReport | null {
  const classified = classifyApiFailure(failure);
  if (!classified) return null;
  const incident: IncidentReport = {
    ...classified,
    severity: 'warning',
    detail: `${failure.url} (${failure.status})`,
    ...(failure.actionLabel ? { actionLabel: failure.actionLabel } : {}),
    ...(failure.action ? { action: failure.action } : {}),
  };
  record(incident);
  return incident;
}
