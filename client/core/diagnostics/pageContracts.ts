import type { LocalizedText } from '../i18n/languages';
import type { GuardianContext } from './guardianTypes';

/** A screen diagnostics knows: a start screen, `home`, or one a feature registers. */
export type PageId = string;

export interface SupervisedButton {
  readonly id: string;
  readonly selector: string;
  readonly intent: LocalizedText;
}

export interface PageContract {
  readonly id: PageId;
  readonly title: LocalizedText;
  readonly goal: LocalizedText;
  readonly buttons: readonly SupervisedButton[];
}

export type Row = readonly [title: LocalizedText, goal: LocalizedText, buttons?: readonly SupervisedButton[]];

export const btn = (id: string, selector: string, intent: LocalizedText): SupervisedButton => ({ id, selector, intent });

/** A feature's page contract and when its screen is the one on show. */
export interface PageContractEntry extends PageContract {
  /** Lower ranks are tried first: open overlays, then profile pages, then tabs. */
  readonly rank: number;
  readonly matches: (context: Partial<GuardianContext>) => boolean;
}

export const contractEntry = (id: string, rule: Pick<PageContractEntry, 'rank' | 'matches'>, [title, goal, buttons]: Row): PageContractEntry => ({
  id,
  title,
  goal,
  buttons: buttons ?? [],
  ...rule,
});

const START_ROWS: Readonly<Record<'language_select' | 'role_select' | 'login' | 'register' | 'forgot_password' | 'home', Row>> = {
  language_select: [
    { ja: '言語の選択', uz: 'Tilni tanlash', en: 'Language Selection', ru: 'Выбор языка', zh: '选择语言', vi: 'Chọn ngôn ngữ', ne: 'भाषा छनोट' },
    {
      ja: '7つの言語から1つを選び、選んだ言語ですぐに次の画面へ進めるようにします。',
      uz: 'Yetti tildan birini tanlab, keyingi sahifaga darhol shu tilda o‘tish.',
      en: 'Let the user pick one of seven languages and continue in it at once.',
      ru: 'Дать выбрать один из семи языков и сразу продолжить на нём.',
      zh: '让用户从七种语言中选择一种，并立即以该语言继续。',
      vi: 'Cho người dùng chọn một trong bảy ngôn ngữ và tiếp tục ngay bằng ngôn ngữ đó.',
      ne: 'सात भाषामध्ये एउटा छानेर तुरुन्तै सोही भाषामा अगाडि बढ्न दिने।',
    },
    [
      btn('lang-card', '.lang-card, button[data-lang]', {
        ja: '言語を選んで保存する', uz: 'Tilni tanlash va saqlash', en: 'Choose and save the language', ru: 'Выбрать и сохранить язык', zh: '选择并保存语言', vi: 'Chọn và lưu ngôn ngữ', ne: 'भाषा छानेर सुरक्षित गर्ने',
      }),
    ],
  ],
  role_select: [
    { ja: '利用者の種別とログイン', uz: 'Rolni tanlash va kirish', en: 'Role Selection & Auth Gate', ru: 'Выбор роли и вход', zh: '身份选择与登录入口', vi: 'Chọn vai trò & Cổng đăng nhập', ne: 'भूमिका छनोट र लगइन द्वार' },
    {
      ja: 'ドライバー、企業、ゲストのいずれかを選び、正しいログイン画面へ案内します。',
      uz: 'Haydovchi, kompaniya yoki mehmon rolini tanlab, to‘g‘ri kirish sahifasiga yo‘naltirish.',
      en: 'Route drivers, companies and guests to the right sign-in path.',
      ru: 'Направить водителей, компании и гостей к нужному способу входа.',
      zh: '将司机、企业和访客引导至正确的登录流程。',
      vi: 'Đưa tài xế, công ty và khách đến đúng luồng đăng nhập.',
      ne: 'चालक, कम्पनी र अतिथिलाई सही लगइन मार्गमा पठाउने।',
    },
    [
      btn('role-driver', '[data-role="driver"], .role-card', { ja: 'ドライバーとして進む', uz: 'Haydovchi sifatida davom etish', en: 'Continue as a driver', ru: 'Продолжить как водитель', zh: '以司机身份继续', vi: 'Tiếp tục với vai trò tài xế', ne: 'चालकको रूपमा अगाडि बढ्ने' }),
      btn('role-company', '[data-role="company"], .role-card', { ja: '企業として進む', uz: 'Kompaniya sifatida davom etish', en: 'Continue as a company', ru: 'Продолжить как компания', zh: '以企业身份继续', vi: 'Tiếp tục với vai trò công ty', ne: 'कम्पनीको रूपमा अगाडि बढ्ने' }),
      btn('role-guest', '[data-role="guest"]', { ja: 'ゲストとして閲覧する', uz: 'Mehmon sifatida ko‘rish', en: 'Browse as a guest', ru: 'Просматривать как гость', zh: '以访客身份浏览', vi: 'Xem với tư cách khách', ne: 'अतिथिको रूपमा हेर्ने' }),
    ],
  ],
  login: [
    { ja: 'ログイン', uz: 'Kirish', en: 'Sign In', ru: 'Вход', zh: '登录', vi: 'Đăng nhập', ne: 'साइन इन' },
    {
      ja: '確実にログインし、通信・サーバーのエラーとパスワードの誤りを区別して伝えます。',
      uz: 'Ishonchli kirish va tarmoq/server xatolarini noto‘g‘ri parol xatosidan ajratish.',
      en: 'Authenticate reliably and distinguish network/server errors from wrong credentials.',
      ru: 'Надёжно входить в систему и отличать ошибки сети и сервера от неверных данных.',
      zh: '可靠地完成登录，并区分网络/服务器错误与凭据错误。',
      vi: 'Đăng nhập ổn định và phân biệt lỗi mạng/máy chủ với sai thông tin đăng nhập.',
      ne: 'भरपर्दो रूपमा लगइन गर्ने र नेटवर्क/सर्भर त्रुटिलाई गलत विवरणबाट छुट्याउने।',
    },
    [
      btn('login-submit', 'form button[type="submit"]', { ja: 'ログイン情報を送信する', uz: 'Kirish ma’lumotlarini yuborish', en: 'Submit the credentials', ru: 'Отправить данные для входа', zh: '提交登录信息', vi: 'Gửi thông tin đăng nhập', ne: 'लगइन विवरण पठाउने' }),
      btn('forgot-password-trigger', '[data-guardian-action="forgot-password"]', { ja: 'パスワード再設定を開く', uz: 'Parolni tiklashni ochish', en: 'Open password recovery', ru: 'Открыть восстановление пароля', zh: '打开找回密码', vi: 'Mở khôi phục mật khẩu', ne: 'पासवर्ड पुनर्प्राप्ति खोल्ने' }),
    ],
  ],
  register: [
    { ja: 'アカウント登録', uz: 'Ro‘yxatdan o‘tish', en: 'Account Registration', ru: 'Регистрация аккаунта', zh: '注册账户', vi: 'Đăng ký tài khoản', ne: 'खाता दर्ता' },
    {
      ja: 'OTP送信前の重複確認、8文字以上のパスワード確認、入力案内付きで登録を完了させます。',
      uz: 'OTP’dan oldin takrorlanishni tekshirish, kamida 8 belgili parol va yo‘naltiruvchi forma bilan ro‘yxatdan o‘tishni yakunlash.',
      en: 'Complete registration with pre-OTP duplicate check, 8+ char password guard, and guided form validation.',
      ru: 'Завершить регистрацию с проверкой дубликатов до OTP, паролем от 8 символов и подсказками в форме.',
      zh: '通过发送验证码前的重复检查、8位以上密码校验和表单引导完成注册。',
      vi: 'Hoàn tất đăng ký với kiểm tra trùng trước OTP, mật khẩu từ 8 ký tự và hướng dẫn điền biểu mẫu.',
      ne: 'OTP अघि दोहोरो जाँच, ८+ अक्षरको पासवर्ड र निर्देशित फारम जाँचसहित दर्ता पूरा गर्ने।',
    },
    [
      btn('send-otp-btn', '[data-guardian-action="send-otp"], .otp-send-btn', { ja: '確認コードを送信する', uz: 'Tasdiqlash kodini yuborish', en: 'Send the verification code', ru: 'Отправить код подтверждения', zh: '发送验证码', vi: 'Gửi mã xác minh', ne: 'प्रमाणीकरण कोड पठाउने' }),
      btn('change-email-btn', '[data-guardian-action="unlock-email"]', { ja: 'メールアドレスを変更する', uz: 'Email manzilini o‘zgartirish', en: 'Change the e-mail address', ru: 'Изменить адрес электронной почты', zh: '更改邮箱地址', vi: 'Đổi địa chỉ email', ne: 'इमेल ठेगाना बदल्ने' }),
      btn('register-submit', 'form button[type="submit"]', { ja: '登録を完了する', uz: 'Ro‘yxatdan o‘tishni yakunlash', en: 'Complete the registration', ru: 'Завершить регистрацию', zh: '完成注册', vi: 'Hoàn tất đăng ký', ne: 'दर्ता पूरा गर्ने' }),
    ],
  ],
  forgot_password: [
    { ja: 'パスワードの再設定とロック解除', uz: 'Parolni tiklash va qulfdan chiqarish', en: 'Password Recovery & Unlock', ru: 'Восстановление пароля и разблокировка', zh: '找回密码与解锁', vi: 'Khôi phục mật khẩu & Mở khóa', ne: 'पासवर्ड पुनर्प्राप्ति र अनलक' },
    {
      ja: 'メールの確認コードで本人確認し、新しいパスワードを安全に設定します。',
      uz: 'Email kodi orqali shaxsni tasdiqlab, yangi parolni xavfsiz o‘rnatish.',
      en: 'Verify the user by an e-mail code and set a new password safely.',
      ru: 'Подтвердить личность кодом из письма и безопасно задать новый пароль.',
      zh: '通过邮箱验证码确认身份，并安全地设置新密码。',
      vi: 'Xác minh người dùng bằng mã email và đặt mật khẩu mới an toàn.',
      ne: 'इमेल कोडबाट प्रयोगकर्ता प्रमाणित गरी नयाँ पासवर्ड सुरक्षित रूपमा राख्ने।',
    },
    [btn('reset-password-submit', 'form button[type="submit"]', { ja: '新しいパスワードを保存する', uz: 'Yangi parolni saqlash', en: 'Save the new password', ru: 'Сохранить новый пароль', zh: '保存新密码', vi: 'Lưu mật khẩu mới', ne: 'नयाँ पासवर्ड सुरक्षित गर्ने' })],
  ],
  home: [
    { ja: 'ホーム', uz: 'Bosh sahifa', en: 'Home Dashboard', ru: 'Главная панель', zh: '首页面板', vi: 'Bảng điều khiển chính', ne: 'गृह ड्यासबोर्ड' },
    {
      ja: 'お知らせ、面接、おすすめを一目で確認し、次の操作へすぐ進めるようにします。',
      uz: 'Bildirishnomalar, suhbatlar va tavsiyalarni bir qarashda ko‘rsatib, keyingi qadamga tez o‘tkazish.',
      en: 'Show notifications, interviews and suggestions at a glance and lead to the next step.',
      ru: 'Показать уведомления, собеседования и рекомендации с первого взгляда и вести к следующему шагу.',
      zh: '一目了然地展示通知、面试和推荐，并引导进入下一步。',
      vi: 'Hiển thị thông báo, phỏng vấn và gợi ý trong nháy mắt và dẫn đến bước tiếp theo.',
      ne: 'सूचना, अन्तर्वार्ता र सुझाव एकै नजरमा देखाई अर्को चरणमा लैजाने।',
    },
    [
      btn('home-notifications-btn', '#home-notifications-btn', { ja: 'お知らせを開く', uz: 'Bildirishnomalarni ochish', en: 'Open the notifications', ru: 'Открыть уведомления', zh: '打开通知', vi: 'Mở thông báo', ne: 'सूचनाहरू खोल्ने' }),
      btn('home-open-tenvo-meet-btn', '#home-open-tenvo-meet-btn, #home-open-instant-meet-btn, #home-top-join-interview-btn', { ja: 'ビデオ面接に参加する', uz: 'Video suhbatga qo‘shilish', en: 'Join the video interview', ru: 'Присоединиться к видеособеседованию', zh: '加入视频面试', vi: 'Tham gia phỏng vấn video', ne: 'भिडियो अन्तर्वार्तामा सामेल हुने' }),
    ],
  ],
};

const start = (id: keyof typeof START_ROWS): PageContract => contractEntry(id, { rank: 0, matches: () => false }, START_ROWS[id]);

/** Whether an overlay is open, as the frame reports its open overlays. */
export const isOpen = (context: Partial<GuardianContext>, overlay: string): boolean => Boolean(context.openOverlays?.includes(overlay));

/** Whether the profile tab shows one of the given pages. */
export const onProfilePage = (context: Partial<GuardianContext>, pages: readonly string[]): boolean =>
  context.activeTab === 'profile' && pages.includes(context.profileActivePage ?? '');

/** The contracts of the start screens and home, and those the features registered, by id. */
export const PAGE_CONTRACTS: Record<PageId, PageContract> & Readonly<Record<keyof typeof START_ROWS, PageContract>> = Object.fromEntries(
  (Object.keys(START_ROWS) as (keyof typeof START_ROWS)[]).map((id) => [id, start(id)]),
) as Record<keyof typeof START_ROWS, PageContract>;

const registered: PageContractEntry[] = [];

/** Adds a feature's contracts; the frame registers every manifest's at start. */
export function registerPageContracts(entries: readonly PageContractEntry[]): void {
  for (const entry of entries) {
    if (PAGE_CONTRACTS[entry.id]) continue;
    PAGE_CONTRACTS[entry.id] = entry;
    registered.push(entry);
  }
  registered.sort((a, b) => a.rank - b.rank);
}

/** The screen the user is on, from the shell's context. */
export function selectPageContract(context: Partial<GuardianContext>): PageContract {
  return PAGE_CONTRACTS[selectPageId(context)] ?? PAGE_CONTRACTS.home;
}

export function selectPageId(context: Partial<GuardianContext>): PageId {
  if (!context.langSelected) return 'language_select';
  if (!context.userRole) {
    switch (context.authStep) {
      case 'register':
        return 'register';
      case 'forgot_password':
        return 'forgot_password';
      case 'login':
        return 'login';
      default:
        return 'role_select';
    }
  }
  return registered.find((entry) => entry.matches(context))?.id ?? 'home';
}
