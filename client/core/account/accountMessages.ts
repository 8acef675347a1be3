import { normalizeLanguage, type InterfaceLanguage } from '../i18n/languages';
import { createTranslator } from '../i18n/translate';

// Texts of the e-mail code field, the password reset and the account deletion notice, one table
// per language. `{{name}}` placeholders are filled by `accountText`; `_one` is the singular form.
// The result is always rendered as text, never as markup.
export interface AccountMessages {
  readonly otpCooldown: string;
  readonly otpSendLimit: string;
  readonly rateLimited: string;
  readonly otpSendFailed: string;
  readonly otpExpired: string;
  readonly otpMaxAttemptsExceeded: string;
  readonly invalidOtpCode: string;
  readonly invalidCodeWithRemaining: string;
  readonly enter6DigitCode: string;
  readonly validEmailRequired: string;
  readonly otpVerificationFailed: string;
  readonly otpSentSuccess: string;
  readonly otpDelayedNotice: string;
  readonly emailVerifiedSuccess: string;
  readonly verifyError: string;
  readonly passwordResetFailed: string;
  readonly codeLabel: string;
  readonly sendCode: string;
  readonly resendCode: string;
  readonly resendIn: string;
  readonly verifyCode: string;
  readonly sending: string;
  readonly verifying: string;
  readonly didYouMean: string;
  readonly fixEmail: string;
  readonly carrierNotice: string;
  readonly resetTitle: string;
  readonly emailLabel: string;
  readonly resetEmailHint: string;
  readonly enterEmailAddress: string;
  readonly codeSentTo: string;
  readonly newPasswordLabel: string;
  readonly passwordTooShort: string;
  readonly savePassword: string;
  readonly saving: string;
  readonly back: string;
  readonly passwordResetDone: string;
  readonly deletionScheduled: string;
  readonly deletionDaysLeft: string;
  readonly deletionDaysLeft_one: string;
  readonly cancelDeletion: string;
  readonly cancelling: string;
  readonly cancelDeletionFailed: string;
  readonly deletionRequestFailed: string;
}

export type AccountMessageKey = Exclude<keyof AccountMessages, `${string}_one`>;

export const ACCOUNT_MESSAGES: Readonly<Record<InterfaceLanguage, AccountMessages>> = {
  ja: {
    otpCooldown: '新しいコードをリクエストするまでしばらくお待ちください。',
    otpSendLimit: 'このメールアドレスへのコードのリクエストが多すぎます。しばらくしてからもう一度お試しください。',
    rateLimited: 'リクエストが多すぎます。少し待ってからもう一度お試しください。',
    otpSendFailed: 'メールへのコードの送信に失敗しました。',
    otpExpired: '確認コードの有効期限が切れました。新しいコードをリクエストしてください。',
    otpMaxAttemptsExceeded: '入力回数の上限を超えました。新しいコードをリクエストしてください。',
    invalidOtpCode: '6桁の確認コードが正しくないか、有効期限が切れています。',
    invalidCodeWithRemaining: 'コードが正しくありません。残りの試行回数：{{count}}',
    enter6DigitCode: '6桁のコードをすべて入力してください。',
    validEmailRequired: '有効なメールアドレスを入力してください。',
    otpVerificationFailed: '接続エラーのためコードを確認できませんでした。もう一度お試しください。',
    otpSentSuccess: '確認コードをメールで送信しました。',
    otpDelayedNotice: 'メールサーバーが少し混み合っています。確認コードは1分ほどで届きます。',
    emailVerifiedSuccess: '✅ メールアドレスが確認されました。',
    verifyError: '確認コードが正しくありません。',
    passwordResetFailed: 'パスワードを再設定できませんでした。',
    codeLabel: '確認コード',
    sendCode: 'コードを送信',
    resendCode: 'コードを再送信',
    resendIn: '{{time}} 後に再送信できます',
    verifyCode: '確認する',
    sending: '送信中…',
    verifying: '確認中…',
    didYouMean: 'もしかして {{address}} ですか？',
    fixEmail: '修正',
    carrierNotice:
      '携帯電話会社のメールアドレスでは、当サービスからのメールが受信拒否されることがあります。{{domain}} からのメールを受信できるよう設定するか、別のメールサービスのアドレスをお使いください。',
    resetTitle: 'パスワードの再設定',
    emailLabel: 'メールアドレス',
    resetEmailHint: 'アカウントのメールアドレスを入力してください。6桁の確認コードをお送りします。',
    enterEmailAddress: 'メールアドレスを入力してください',
    codeSentTo: '{{email}} に届いたコードを入力してください。',
    newPasswordLabel: '新しいパスワード',
    passwordTooShort: '新しいパスワードは8文字以上にしてください。',
    savePassword: 'パスワードを保存',
    saving: '保存中…',
    back: '戻る',
    passwordResetDone: 'パスワードを変更しました。新しいパスワードでログインしてください。',
    deletionScheduled: 'アカウントは {{date}} に削除されます。',
    deletionDaysLeft: '残り {{count}} 日',
    deletionDaysLeft_one: '残り {{count}} 日',
    cancelDeletion: '削除を取り消す',
    cancelling: '取り消し中…',
    cancelDeletionFailed: '取り消せませんでした。もう一度お試しください。',
    deletionRequestFailed: '削除をリクエストできませんでした。',
  },
  uz: {
    otpCooldown: 'Yangi kod so‘rashdan oldin biroz kuting.',
    otpSendLimit: 'Bu email uchun kod juda ko‘p so‘raldi. Keyinroq qayta urinib ko‘ring.',
    rateLimited: 'So‘rovlar juda ko‘p. Biroz kutib, qayta urinib ko‘ring.',
    otpSendFailed: 'Kodni emailingizga yuborib bo‘lmadi.',
    otpExpired: 'Tasdiqlash kodining muddati tugagan. Yangi kod so‘rang.',
    otpMaxAttemptsExceeded: 'Urinishlar soni tugadi. Yangi kod so‘rang.',
    invalidOtpCode: 'Kiritilgan 6 xonali kod noto‘g‘ri yoki muddati o‘tgan.',
    invalidCodeWithRemaining: 'Kod noto‘g‘ri! Qolgan urinishlar: {{count}}',
    enter6DigitCode: '6 xonali kodni to‘liq kiriting!',
    validEmailRequired: 'To‘g‘ri email manzilini kiriting!',
    otpVerificationFailed: 'Ulanishdagi xatolik sababli kodni tekshirib bo‘lmadi. Qayta urinib ko‘ring.',
    otpSentSuccess: 'Tasdiqlash kodi emailingizga yuborildi!',
    otpDelayedNotice: 'Pochta serveri biroz band. Tasdiqlash kodingiz taxminan 1 daqiqa ichida keladi.',
    emailVerifiedSuccess: '✅ Email muvaffaqiyatli tasdiqlandi!',
    verifyError: 'Tasdiqlash kodi noto‘g‘ri!',
    passwordResetFailed: 'Parolni tiklab bo‘lmadi.',
    codeLabel: 'Tasdiqlash kodi',
    sendCode: 'Kod yuborish',
    resendCode: 'Kodni qayta yuborish',
    resendIn: 'Qayta yuborish {{time}} dan keyin',
    verifyCode: 'Tasdiqlash',
    sending: 'Yuborilmoqda…',
    verifying: 'Tekshirilmoqda…',
    didYouMean: '{{address}} demoqchimisiz?',
    fixEmail: 'Tuzatish',
    carrierNotice:
      'Mobil operator pochtasi platformamiz xatlarini to‘sib qo‘yishi mumkin. {{domain}} domenidan keladigan xatlarga ruxsat bering yoki boshqa pochta xizmatidan foydalaning.',
    resetTitle: 'Parolni tiklash',
    emailLabel: 'Email',
    resetEmailHint: 'Hisobingiz emailini kiriting. Biz 6 xonali tasdiqlash kodini yuboramiz.',
    enterEmailAddress: 'Email manzilingizni kiriting',
    codeSentTo: '{{email}} manziliga yuborilgan kodni kiriting.',
    newPasswordLabel: 'Yangi parol',
    passwordTooShort: 'Yangi parol kamida 8 ta belgidan iborat bo‘lishi kerak.',
    savePassword: 'Parolni saqlash',
    saving: 'Saqlanmoqda…',
    back: 'Orqaga',
    passwordResetDone: 'Parolingiz o‘zgartirildi. Yangi parol bilan kiring.',
    deletionScheduled: 'Hisobingiz {{date}} kuni o‘chiriladi.',
    deletionDaysLeft: '{{count}} kun qoldi',
    deletionDaysLeft_one: '{{count}} kun qoldi',
    cancelDeletion: 'O‘chirishni bekor qilish',
    cancelling: 'Bekor qilinmoqda…',
    cancelDeletionFailed: 'Bekor qilib bo‘lmadi. Qayta urinib ko‘ring.',
    deletionRequestFailed: 'O‘chirish so‘rovini yuborib bo‘lmadi.',
  },
  en: {
    otpCooldown: 'Please wait before requesting a new code.',
    otpSendLimit: 'Too many code requests for this email. Please try again later.',
    rateLimited: 'Too many requests. Please wait a moment and try again.',
    otpSendFailed: 'Failed to send the code to your email.',
    otpExpired: 'Verification code has expired. Please request a new one.',
    otpMaxAttemptsExceeded: 'Maximum attempts exceeded. Please request a new code.',
    invalidOtpCode: 'The 6-digit verification code is incorrect or has expired.',
    invalidCodeWithRemaining: 'Invalid code! Remaining attempts: {{count}}',
    enter6DigitCode: 'Please enter the full 6-digit code!',
    validEmailRequired: 'Please enter a valid email address!',
    otpVerificationFailed: 'Failed to verify the code due to a connection error. Please try again.',
    otpSentSuccess: 'Verification code sent to your email!',
    otpDelayedNotice: 'The mail server is slightly busy. Your verification code will arrive within about 1 minute.',
    emailVerifiedSuccess: '✅ Email successfully verified!',
    verifyError: 'Incorrect verification code!',
    passwordResetFailed: 'Failed to reset the password.',
    codeLabel: 'Verification code',
    sendCode: 'Send code',
    resendCode: 'Resend code',
    resendIn: 'Resend in {{time}}',
    verifyCode: 'Verify',
    sending: 'Sending…',
    verifying: 'Checking…',
    didYouMean: 'Did you mean {{address}}?',
    fixEmail: 'Fix',
    carrierNotice:
      'Mobile carrier mail may block messages from the platform. Allow mail from {{domain}} in your mail settings, or use another mail service.',
    resetTitle: 'Reset password',
    emailLabel: 'Email',
    resetEmailHint: 'Enter the email of your account. We will send you a 6-digit code.',
    enterEmailAddress: 'Please enter your email address',
    codeSentTo: 'Enter the code sent to {{email}}.',
    newPasswordLabel: 'New password',
    passwordTooShort: 'New password must be at least 8 characters long.',
    savePassword: 'Save new password',
    saving: 'Saving…',
    back: 'Back',
    passwordResetDone: 'Your password has been changed. Please sign in with the new password.',
    deletionScheduled: 'Your account will be deleted on {{date}}.',
    deletionDaysLeft: '{{count}} days left',
    deletionDaysLeft_one: '{{count}} day left',
    cancelDeletion: 'Cancel deletion',
    cancelling: 'Cancelling…',
    cancelDeletionFailed: 'Could not cancel. Please try again.',
    deletionRequestFailed: 'Could not request deletion.',
  },
  ru: {
    otpCooldown: 'Пожалуйста, подождите, прежде чем запрашивать новый код.',
    otpSendLimit: 'Слишком много запросов кода для этого адреса. Попробуйте позже.',
    rateLimited: 'Слишком много запросов. Подождите немного и попробуйте снова.',
    otpSendFailed: 'Не удалось отправить код на вашу почту.',
    otpExpired: 'Срок действия кода подтверждения истёк. Запросите новый код.',
    otpMaxAttemptsExceeded: 'Превышено число попыток. Запросите новый код.',
    invalidOtpCode: 'Шестизначный код подтверждения неверен или устарел.',
    invalidCodeWithRemaining: 'Неверный код! Осталось попыток: {{count}}',
    enter6DigitCode: 'Введите все 6 цифр кода!',
    validEmailRequired: 'Введите корректный адрес электронной почты!',
    otpVerificationFailed: 'Не удалось проверить код из-за ошибки соединения. Попробуйте снова.',
    otpSentSuccess: 'Код подтверждения отправлен на вашу почту!',
    otpDelayedNotice: 'Почтовый сервер немного загружен. Код подтверждения придёт примерно в течение минуты.',
    emailVerifiedSuccess: '✅ Адрес электронной почты подтверждён!',
    verifyError: 'Неверный код подтверждения!',
    passwordResetFailed: 'Не удалось сбросить пароль.',
    codeLabel: 'Код подтверждения',
    sendCode: 'Отправить код',
    resendCode: 'Отправить код ещё раз',
    resendIn: 'Повторная отправка через {{time}}',
    verifyCode: 'Подтвердить',
    sending: 'Отправка…',
    verifying: 'Проверка…',
    didYouMean: 'Возможно, вы имели в виду {{address}}?',
    fixEmail: 'Исправить',
    carrierNotice:
      'Почта мобильных операторов может блокировать письма платформы. Разрешите письма с домена {{domain}} в настройках почты или используйте другой почтовый сервис.',
    resetTitle: 'Сброс пароля',
    emailLabel: 'Электронная почта',
    resetEmailHint: 'Введите адрес почты вашего аккаунта. Мы отправим шестизначный код.',
    enterEmailAddress: 'Введите адрес электронной почты',
    codeSentTo: 'Введите код, отправленный на {{email}}.',
    newPasswordLabel: 'Новый пароль',
    passwordTooShort: 'Новый пароль должен содержать не менее 8 символов.',
    savePassword: 'Сохранить новый пароль',
    saving: 'Сохранение…',
    back: 'Назад',
    passwordResetDone: 'Пароль изменён. Войдите с новым паролем.',
    deletionScheduled: 'Ваш аккаунт будет удалён {{date}}.',
    deletionDaysLeft: 'Осталось дней: {{count}}',
    deletionDaysLeft_one: 'Остался {{count}} день',
    cancelDeletion: 'Отменить удаление',
    cancelling: 'Отмена…',
    cancelDeletionFailed: 'Не удалось отменить. Попробуйте снова.',
    deletionRequestFailed: 'Не удалось отправить запрос на удаление.',
  },
  zh: {
    otpCooldown: '请稍候再申请新的验证码。',
    otpSendLimit: '该邮箱申请验证码的次数过多，请稍后再试。',
    rateLimited: '请求过于频繁，请稍等片刻后重试。',
    otpSendFailed: '验证码发送到您的邮箱失败。',
    otpExpired: '验证码已过期，请重新申请。',
    otpMaxAttemptsExceeded: '尝试次数已达上限，请重新申请验证码。',
    invalidOtpCode: '6位验证码不正确或已过期。',
    invalidCodeWithRemaining: '验证码错误！剩余尝试次数：{{count}}',
    enter6DigitCode: '请输入完整的6位验证码！',
    validEmailRequired: '请输入有效的邮箱地址！',
    otpVerificationFailed: '网络连接出错，无法验证验证码，请重试。',
    otpSentSuccess: '验证码已发送到您的邮箱！',
    otpDelayedNotice: '邮件服务器有些繁忙，验证码将在约1分钟内送达。',
    emailVerifiedSuccess: '✅ 邮箱验证成功！',
    verifyError: '验证码不正确！',
    passwordResetFailed: '重置密码失败。',
    codeLabel: '验证码',
    sendCode: '发送验证码',
    resendCode: '重新发送验证码',
    resendIn: '{{time}} 后可重新发送',
    verifyCode: '验证',
    sending: '正在发送…',
    verifying: '正在验证…',
    didYouMean: '您是否想输入 {{address}}？',
    fixEmail: '更正',
    carrierNotice: '手机运营商邮箱可能会拦截本平台的邮件。请在邮箱设置中允许接收来自 {{domain}} 的邮件，或改用其他邮箱服务。',
    resetTitle: '重置密码',
    emailLabel: '邮箱',
    resetEmailHint: '请输入您账户的邮箱，我们将向您发送6位验证码。',
    enterEmailAddress: '请输入您的邮箱地址',
    codeSentTo: '请输入发送到 {{email}} 的验证码。',
    newPasswordLabel: '新密码',
    passwordTooShort: '新密码至少需要8个字符。',
    savePassword: '保存新密码',
    saving: '正在保存…',
    back: '返回',
    passwordResetDone: '密码已修改，请使用新密码登录。',
    deletionScheduled: '您的账户将于 {{date}} 删除。',
    deletionDaysLeft: '还剩 {{count}} 天',
    deletionDaysLeft_one: '还剩 {{count}} 天',
    cancelDeletion: '取消删除',
    cancelling: '正在取消…',
    cancelDeletionFailed: '无法取消，请重试。',
    deletionRequestFailed: '无法提交删除请求。',
  },
  vi: {
    otpCooldown: 'Vui lòng đợi một lúc trước khi yêu cầu mã mới.',
    otpSendLimit: 'Email này đã yêu cầu mã quá nhiều lần. Vui lòng thử lại sau.',
    rateLimited: 'Quá nhiều yêu cầu. Vui lòng đợi một chút rồi thử lại.',
    otpSendFailed: 'Không gửi được mã đến email của bạn.',
    otpExpired: 'Mã xác minh đã hết hạn. Vui lòng yêu cầu mã mới.',
    otpMaxAttemptsExceeded: 'Đã vượt quá số lần thử. Vui lòng yêu cầu mã mới.',
    invalidOtpCode: 'Mã xác minh 6 chữ số không đúng hoặc đã hết hạn.',
    invalidCodeWithRemaining: 'Mã không đúng! Số lần thử còn lại: {{count}}',
    enter6DigitCode: 'Vui lòng nhập đủ 6 chữ số của mã!',
    validEmailRequired: 'Vui lòng nhập địa chỉ email hợp lệ!',
    otpVerificationFailed: 'Không thể xác minh mã do lỗi kết nối. Vui lòng thử lại.',
    otpSentSuccess: 'Mã xác minh đã được gửi đến email của bạn!',
    otpDelayedNotice: 'Máy chủ thư đang hơi bận. Mã xác minh sẽ đến trong khoảng 1 phút.',
    emailVerifiedSuccess: '✅ Email đã được xác minh thành công!',
    verifyError: 'Mã xác minh không đúng!',
    passwordResetFailed: 'Không đặt lại được mật khẩu.',
    codeLabel: 'Mã xác minh',
    sendCode: 'Gửi mã',
    resendCode: 'Gửi lại mã',
    resendIn: 'Gửi lại sau {{time}}',
    verifyCode: 'Xác minh',
    sending: 'Đang gửi…',
    verifying: 'Đang kiểm tra…',
    didYouMean: 'Có phải ý bạn là {{address}}?',
    fixEmail: 'Sửa',
    carrierNotice:
      'Email của nhà mạng di động có thể chặn thư từ nền tảng. Hãy cho phép nhận thư từ {{domain}} trong cài đặt email, hoặc dùng dịch vụ email khác.',
    resetTitle: 'Đặt lại mật khẩu',
    emailLabel: 'Email',
    resetEmailHint: 'Nhập email tài khoản của bạn. Chúng tôi sẽ gửi mã gồm 6 chữ số.',
    enterEmailAddress: 'Vui lòng nhập địa chỉ email của bạn',
    codeSentTo: 'Nhập mã đã gửi đến {{email}}.',
    newPasswordLabel: 'Mật khẩu mới',
    passwordTooShort: 'Mật khẩu mới phải có ít nhất 8 ký tự.',
    savePassword: 'Lưu mật khẩu mới',
    saving: 'Đang lưu…',
    back: 'Quay lại',
    passwordResetDone: 'Mật khẩu đã được thay đổi. Vui lòng đăng nhập bằng mật khẩu mới.',
    deletionScheduled: 'Tài khoản của bạn sẽ bị xóa vào {{date}}.',
    deletionDaysLeft: 'Còn {{count}} ngày',
    deletionDaysLeft_one: 'Còn {{count}} ngày',
    cancelDeletion: 'Hủy xóa tài khoản',
    cancelling: 'Đang hủy…',
    cancelDeletionFailed: 'Không thể hủy. Vui lòng thử lại.',
    deletionRequestFailed: 'Không thể gửi yêu cầu xóa tài khoản.',
  },
  ne: {
    otpCooldown: 'नयाँ कोड माग्नुअघि कृपया केही समय पर्खनुहोस्।',
    otpSendLimit: 'यो इमेलका लागि धेरै पटक कोड मागिएको छ। कृपया पछि फेरि प्रयास गर्नुहोस्।',
    rateLimited: 'धेरै अनुरोधहरू भए। कृपया केही बेर पर्खेर फेरि प्रयास गर्नुहोस्।',
    otpSendFailed: 'तपाईंको इमेलमा कोड पठाउन सकिएन।',
    otpExpired: 'प्रमाणीकरण कोडको म्याद सकियो। कृपया नयाँ कोड माग्नुहोस्।',
    otpMaxAttemptsExceeded: 'प्रयासको सीमा नाघ्यो। कृपया नयाँ कोड माग्नुहोस्।',
    invalidOtpCode: '६ अङ्कको प्रमाणीकरण कोड गलत छ वा यसको म्याद सकिएको छ।',
    invalidCodeWithRemaining: 'कोड गलत छ! बाँकी प्रयास: {{count}}',
    enter6DigitCode: 'कृपया ६ अङ्कको पूरा कोड प्रविष्ट गर्नुहोस्!',
    validEmailRequired: 'कृपया मान्य इमेल ठेगाना प्रविष्ट गर्नुहोस्!',
    otpVerificationFailed: 'जडान त्रुटिका कारण कोड जाँच गर्न सकिएन। कृपया फेरि प्रयास गर्नुहोस्।',
    otpSentSuccess: 'प्रमाणीकरण कोड तपाईंको इमेलमा पठाइयो!',
    otpDelayedNotice: 'मेल सर्भर अलि व्यस्त छ। तपाईंको प्रमाणीकरण कोड करिब १ मिनेटभित्र आइपुग्नेछ।',
    emailVerifiedSuccess: '✅ इमेल सफलतापूर्वक प्रमाणित भयो!',
    verifyError: 'प्रमाणीकरण कोड गलत छ!',
    passwordResetFailed: 'पासवर्ड रिसेट गर्न सकिएन।',
    codeLabel: 'प्रमाणीकरण कोड',
    sendCode: 'कोड पठाउनुहोस्',
    resendCode: 'कोड फेरि पठाउनुहोस्',
    resendIn: '{{time}} पछि फेरि पठाउन सकिन्छ',
    verifyCode: 'प्रमाणित गर्नुहोस्',
    sending: 'पठाउँदै…',
    verifying: 'जाँच गर्दै…',
    didYouMean: 'के तपाईंले {{address}} भन्न खोज्नुभएको हो?',
    fixEmail: 'सच्याउनुहोस्',
    carrierNotice:
      'मोबाइल कम्पनीको इमेलले प्लेटफर्मका सन्देशहरू रोक्न सक्छ। इमेल सेटिङमा {{domain}} बाट आउने मेललाई अनुमति दिनुहोस्, वा अर्को इमेल सेवा प्रयोग गर्नुहोस्।',
    resetTitle: 'पासवर्ड रिसेट',
    emailLabel: 'इमेल',
    resetEmailHint: 'आफ्नो खाताको इमेल प्रविष्ट गर्नुहोस्। हामी ६ अङ्कको कोड पठाउनेछौँ।',
    enterEmailAddress: 'कृपया आफ्नो इमेल ठेगाना प्रविष्ट गर्नुहोस्',
    codeSentTo: '{{email}} मा पठाइएको कोड प्रविष्ट गर्नुहोस्।',
    newPasswordLabel: 'नयाँ पासवर्ड',
    passwordTooShort: 'नयाँ पासवर्ड कम्तीमा ८ अक्षरको हुनुपर्छ।',
    savePassword: 'नयाँ पासवर्ड सुरक्षित गर्नुहोस्',
    saving: 'सुरक्षित गर्दै…',
    back: 'पछाडि',
    passwordResetDone: 'तपाईंको पासवर्ड परिवर्तन भयो। कृपया नयाँ पासवर्डले साइन इन गर्नुहोस्।',
    deletionScheduled: 'तपाईंको खाता {{date}} मा मेटाइनेछ।',
    deletionDaysLeft: '{{count}} दिन बाँकी',
    deletionDaysLeft_one: '{{count}} दिन बाँकी',
    cancelDeletion: 'मेटाउने कार्य रद्द गर्नुहोस्',
    cancelling: 'रद्द गर्दै…',
    cancelDeletionFailed: 'रद्द गर्न सकिएन। कृपया फेरि प्रयास गर्नुहोस्।',
    deletionRequestFailed: 'खाता मेटाउने अनुरोध पठाउन सकिएन।',
  },
};

const translators = new Map<InterfaceLanguage, ReturnType<typeof createTranslator>>();

/** The text of a key in a language (unknown codes read as Japanese), placeholders filled. */
export function accountText(lang: unknown, key: AccountMessageKey, values?: Readonly<Record<string, string | number>>): string {
  const language = normalizeLanguage(lang);
  let translator = translators.get(language);
  if (!translator) {
    translator = createTranslator(ACCOUNT_MESSAGES as unknown as Readonly<Record<InterfaceLanguage, Readonly<Record<string, string>>>>, () => language);
    translators.set(language, translator);
  }
  return translator(key, undefined, values);
}

/** Whether a key names a text of this table (server answers may carry other keys). */
export const isAccountMessageKey = (key: unknown): key is AccountMessageKey =>
  typeof key === 'string' && !key.endsWith('_one') && Object.prototype.hasOwnProperty.call(ACCOUNT_MESSAGES.en, key);

/**
 * The text of a code, check or reset result: its key's text; in Uzbek a key the table lacks
 * shows the server's own text as it is; otherwise the given fallback key.
 */
export function resultText(lang: unknown, result: { messageKey?: unknown; error?: unknown; remainingAttempts?: unknown }, fallback: AccountMessageKey): string {
  const language = normalizeLanguage(lang);
  if (isAccountMessageKey(result.messageKey)) {
    return accountText(language, result.messageKey, typeof result.remainingAttempts === 'number' ? { count: result.remainingAttempts } : undefined);
  }
  if (language === 'uz' && typeof result.error === 'string' && result.error.trim()) return result.error;
  return accountText(language, fallback);
}
