import type { InterfaceLanguage } from '../i18n/languages';

// Texts of the update banner, the forced-update dialog, the what's-new note and the settings
// row, one table per language. `{version}` and `{n}` are filled in by `updateText`; the result
// is always rendered as text, never as markup.
export interface UpdateMessages {
  readonly bannerLabel: string;
  readonly softDownloading: string;
  readonly softReady: string;
  readonly softAvailable: string;
  readonly restart: string;
  readonly update: string;
  readonly dismissBanner: string;
  readonly forcedTitle: string;
  readonly forcedBody: string;
  readonly forcedDownloading: string;
  readonly forcedRestart: string;
  readonly forcedUpdateNow: string;
  readonly whatsNewLabel: string;
  readonly whatsNewTitle: string;
  readonly whatsNewFallback: string;
  readonly dismissNotes: string;
  readonly rowTitle: string;
  readonly rowChecking: string;
  readonly rowDownloading: string;
  readonly rowReady: string;
  readonly rowAvailable: string;
  readonly rowUpToDate: string;
  readonly rowDesktop: string;
  readonly rowPlain: string;
  readonly checkNow: string;
  readonly autoTitle: string;
  readonly autoHint: string;
  readonly errorSignature: string;
  readonly errorGeneric: string;
  readonly settingsOpen: string;
  readonly settingsTitle: string;
  readonly settingsClose: string;
}

export const UPDATE_MESSAGES: Readonly<Record<InterfaceLanguage, UpdateMessages>> = {
  ja: {
    bannerLabel: 'アプリの更新',
    softDownloading: '更新 v{version} をバックグラウンドでダウンロード中... {n}%',
    softReady: '更新 v{version} のダウンロードと検証が完了しました — 起動の準備ができています',
    softAvailable: '新しいバージョン v{version} が利用可能です',
    restart: '再起動',
    update: '更新',
    dismissBanner: '更新のお知らせを閉じる',
    forcedTitle: '更新が必要です',
    forcedBody: '通話と求人への応募を安全にご利用いただくため、Tenvo を最新バージョン（v{version}）に更新してください。',
    forcedDownloading: 'ダウンロード中（{n}%）',
    forcedRestart: '再起動して適用',
    forcedUpdateNow: '今すぐ更新',
    whatsNewLabel: '更新済み',
    whatsNewTitle: 'Tenvo v{version}',
    whatsNewFallback: '最新バージョン（v{version}）に更新されました。',
    dismissNotes: 'リリースノートを閉じる',
    rowTitle: 'ソフトウェア更新',
    rowChecking: '更新を確認しています...',
    rowDownloading: 'v{version} をダウンロード中（{n}%）',
    rowReady: 'v{version} を検証済み — 再起動して適用',
    rowAvailable: '新しいバージョン v{version} が利用可能です',
    rowUpToDate: '最新の状態です（v{version} ✓）',
    rowDesktop: 'v{version} · Ed25519 署名付き自動更新',
    rowPlain: 'v{version}',
    checkNow: '今すぐ確認',
    autoTitle: 'バックグラウンドで自動更新',
    autoHint: '署名済みの更新を自動でダウンロードし、操作していないときに適用します（通話を中断することはありません）',
    errorSignature: '更新パッケージの署名を確認できなかったため、インストールしませんでした。',
    errorGeneric: '更新をインストールできませんでした。しばらくしてから再度お試しください。',
    settingsOpen: '設定',
    settingsTitle: '設定',
    settingsClose: '設定を閉じる',
  },
  uz: {
    bannerLabel: 'Ilova yangilanishi',
    softDownloading: 'v{version} yangilanishi fonda yuklab olinmoqda... {n}%',
    softReady: 'v{version} yangilanishi yuklab olindi va tekshirildi — ishga tushirishga tayyor',
    softAvailable: 'Yangi v{version} versiyasi mavjud',
    restart: 'Qayta ishga tushirish',
    update: 'Yangilash',
    dismissBanner: 'Yangilanish xabarini yopish',
    forcedTitle: 'Yangilash talab qilinadi',
    forcedBody: 'Qo‘ng‘iroqlar va ishga arizalardan xavfsiz foydalanishda davom etish uchun Tenvo’ni eng so‘nggi versiyaga (v{version}) yangilang.',
    forcedDownloading: 'Yuklab olinmoqda ({n}%)',
    forcedRestart: 'Qayta ishga tushirib qo‘llash',
    forcedUpdateNow: 'Hozir yangilash',
    whatsNewLabel: 'Yangilandi',
    whatsNewTitle: 'Tenvo v{version}',
    whatsNewFallback: 'Eng so‘nggi versiyaga (v{version}) yangilandi.',
    dismissNotes: 'Yangilanish haqidagi xabarni yopish',
    rowTitle: 'Dasturiy ta’minot yangilanishlari',
    rowChecking: 'Yangilanishlar tekshirilmoqda...',
    rowDownloading: 'v{version} yuklab olinmoqda ({n}%)',
    rowReady: 'v{version} tekshirildi — qo‘llash uchun qayta ishga tushiring',
    rowAvailable: 'Yangi v{version} versiyasi mavjud',
    rowUpToDate: 'Eng so‘nggi versiya (v{version} ✓)',
    rowDesktop: 'v{version} · Ed25519 imzoli avtomatik yangilanish',
    rowPlain: 'v{version}',
    checkNow: 'Hozir tekshirish',
    autoTitle: 'Fonda avtomatik yangilash',
    autoHint: 'Imzolangan yangilanishlarni jimgina yuklab oladi va siz band bo‘lmaganingizda qo‘llaydi (qo‘ng‘iroqlarni hech qachon uzmaydi)',
    errorSignature: 'Yangilanish paketining imzosi tasdiqlanmadi, shuning uchun u o‘rnatilmadi.',
    errorGeneric: 'Yangilanishni o‘rnatib bo‘lmadi. Birozdan so‘ng qayta urinib ko‘ring.',
    settingsOpen: 'Sozlamalar',
    settingsTitle: 'Sozlamalar',
    settingsClose: 'Sozlamalarni yopish',
  },
  en: {
    bannerLabel: 'App Update',
    softDownloading: 'Downloading update v{version} in background... {n}%',
    softReady: 'Update v{version} downloaded & verified — ready to launch',
    softAvailable: 'New version v{version} is available',
    restart: 'Restart',
    update: 'Update',
    dismissBanner: 'Dismiss update banner',
    forcedTitle: 'Update Required',
    forcedBody: 'Please update Tenvo to the latest version (v{version}) to continue using calls and job applications safely.',
    forcedDownloading: 'Downloading ({n}%)',
    forcedRestart: 'Restart to Apply',
    forcedUpdateNow: 'Update Now',
    whatsNewLabel: 'Updated',
    whatsNewTitle: 'Tenvo v{version}',
    whatsNewFallback: 'Updated to the latest version (v{version}).',
    dismissNotes: 'Dismiss release notes',
    rowTitle: 'Software Updates',
    rowChecking: 'Checking for updates...',
    rowDownloading: 'Downloading v{version} ({n}%)',
    rowReady: 'v{version} verified — restart to apply',
    rowAvailable: 'New version v{version} available',
    rowUpToDate: 'Up to date (v{version} ✓)',
    rowDesktop: 'v{version} · Ed25519 Signed Auto-Update',
    rowPlain: 'v{version}',
    checkNow: 'Check Now',
    autoTitle: 'Automatic Background Updates',
    autoHint: 'Downloads signed updates silently and applies when idle (never interrupts calls)',
    errorSignature: 'The update package failed its signature check and was not installed.',
    errorGeneric: 'The update could not be installed. Please try again later.',
    settingsOpen: 'Settings',
    settingsTitle: 'Settings',
    settingsClose: 'Close settings',
  },
  ru: {
    bannerLabel: 'Обновление приложения',
    softDownloading: 'Обновление v{version} загружается в фоновом режиме... {n}%',
    softReady: 'Обновление v{version} загружено и проверено — готово к запуску',
    softAvailable: 'Доступна новая версия v{version}',
    restart: 'Перезапустить',
    update: 'Обновить',
    dismissBanner: 'Закрыть уведомление об обновлении',
    forcedTitle: 'Требуется обновление',
    forcedBody: 'Обновите Tenvo до последней версии (v{version}), чтобы и дальше безопасно пользоваться звонками и откликаться на вакансии.',
    forcedDownloading: 'Загрузка ({n}%)',
    forcedRestart: 'Перезапустить и применить',
    forcedUpdateNow: 'Обновить сейчас',
    whatsNewLabel: 'Обновлено',
    whatsNewTitle: 'Tenvo v{version}',
    whatsNewFallback: 'Приложение обновлено до последней версии (v{version}).',
    dismissNotes: 'Закрыть описание обновления',
    rowTitle: 'Обновления программы',
    rowChecking: 'Проверка обновлений...',
    rowDownloading: 'Загрузка v{version} ({n}%)',
    rowReady: 'v{version} проверена — перезапустите, чтобы применить',
    rowAvailable: 'Доступна новая версия v{version}',
    rowUpToDate: 'Установлена последняя версия (v{version} ✓)',
    rowDesktop: 'v{version} · автообновление с подписью Ed25519',
    rowPlain: 'v{version}',
    checkNow: 'Проверить сейчас',
    autoTitle: 'Автоматические фоновые обновления',
    autoHint: 'Незаметно загружает подписанные обновления и применяет их, когда вы не работаете с приложением (звонки никогда не прерываются)',
    errorSignature: 'Пакет обновления не прошёл проверку подписи и не был установлен.',
    errorGeneric: 'Не удалось установить обновление. Попробуйте позже.',
    settingsOpen: 'Настройки',
    settingsTitle: 'Настройки',
    settingsClose: 'Закрыть настройки',
  },
  zh: {
    bannerLabel: '应用更新',
    softDownloading: '正在后台下载更新 v{version}... {n}%',
    softReady: '更新 v{version} 已下载并通过验证 — 可以启动',
    softAvailable: '新版本 v{version} 已推出',
    restart: '重新启动',
    update: '更新',
    dismissBanner: '关闭更新提示',
    forcedTitle: '需要更新',
    forcedBody: '请将 Tenvo 更新到最新版本（v{version}），以便继续安全地使用通话和职位申请功能。',
    forcedDownloading: '正在下载（{n}%）',
    forcedRestart: '重新启动以应用',
    forcedUpdateNow: '立即更新',
    whatsNewLabel: '已更新',
    whatsNewTitle: 'Tenvo v{version}',
    whatsNewFallback: '已更新到最新版本（v{version}）。',
    dismissNotes: '关闭更新说明',
    rowTitle: '软件更新',
    rowChecking: '正在检查更新...',
    rowDownloading: '正在下载 v{version}（{n}%）',
    rowReady: 'v{version} 已验证 — 重新启动即可应用',
    rowAvailable: '新版本 v{version} 已推出',
    rowUpToDate: '已是最新版本（v{version} ✓）',
    rowDesktop: 'v{version} · Ed25519 签名自动更新',
    rowPlain: 'v{version}',
    checkNow: '立即检查',
    autoTitle: '后台自动更新',
    autoHint: '在后台静默下载已签名的更新，并在您空闲时应用（绝不会中断通话）',
    errorSignature: '更新包未通过签名验证，因此没有安装。',
    errorGeneric: '无法安装更新，请稍后再试。',
    settingsOpen: '设置',
    settingsTitle: '设置',
    settingsClose: '关闭设置',
  },
  vi: {
    bannerLabel: 'Cập nhật ứng dụng',
    softDownloading: 'Đang tải bản cập nhật v{version} trong nền... {n}%',
    softReady: 'Bản cập nhật v{version} đã được tải xuống và xác minh — sẵn sàng khởi chạy',
    softAvailable: 'Đã có phiên bản mới v{version}',
    restart: 'Khởi động lại',
    update: 'Cập nhật',
    dismissBanner: 'Đóng thông báo cập nhật',
    forcedTitle: 'Cần cập nhật',
    forcedBody: 'Vui lòng cập nhật Tenvo lên phiên bản mới nhất (v{version}) để tiếp tục sử dụng cuộc gọi và ứng tuyển việc làm một cách an toàn.',
    forcedDownloading: 'Đang tải xuống ({n}%)',
    forcedRestart: 'Khởi động lại để áp dụng',
    forcedUpdateNow: 'Cập nhật ngay',
    whatsNewLabel: 'Đã cập nhật',
    whatsNewTitle: 'Tenvo v{version}',
    whatsNewFallback: 'Đã cập nhật lên phiên bản mới nhất (v{version}).',
    dismissNotes: 'Đóng ghi chú phát hành',
    rowTitle: 'Cập nhật phần mềm',
    rowChecking: 'Đang kiểm tra bản cập nhật...',
    rowDownloading: 'Đang tải v{version} ({n}%)',
    rowReady: 'v{version} đã được xác minh — khởi động lại để áp dụng',
    rowAvailable: 'Đã có phiên bản mới v{version}',
    rowUpToDate: 'Đã là phiên bản mới nhất (v{version} ✓)',
    rowDesktop: 'v{version} · Tự động cập nhật có chữ ký Ed25519',
    rowPlain: 'v{version}',
    checkNow: 'Kiểm tra ngay',
    autoTitle: 'Tự động cập nhật trong nền',
    autoHint: 'Âm thầm tải các bản cập nhật đã ký và áp dụng khi bạn không thao tác (không bao giờ làm gián đoạn cuộc gọi)',
    errorSignature: 'Gói cập nhật không vượt qua bước kiểm tra chữ ký nên đã không được cài đặt.',
    errorGeneric: 'Không thể cài đặt bản cập nhật. Vui lòng thử lại sau.',
    settingsOpen: 'Cài đặt',
    settingsTitle: 'Cài đặt',
    settingsClose: 'Đóng cài đặt',
  },
  ne: {
    bannerLabel: 'एप अपडेट',
    softDownloading: 'अपडेट v{version} ब्याकग्राउन्डमा डाउनलोड हुँदैछ... {n}%',
    softReady: 'अपडेट v{version} डाउनलोड र प्रमाणित भयो — सुरु गर्न तयार छ',
    softAvailable: 'नयाँ संस्करण v{version} उपलब्ध छ',
    restart: 'पुनः सुरु गर्नुहोस्',
    update: 'अपडेट गर्नुहोस्',
    dismissBanner: 'अपडेट सूचना बन्द गर्नुहोस्',
    forcedTitle: 'अपडेट आवश्यक छ',
    forcedBody: 'कल र जागिरका आवेदनहरू सुरक्षित रूपमा प्रयोग गरिरहन कृपया Tenvo लाई नयाँ संस्करण (v{version}) मा अपडेट गर्नुहोस्।',
    forcedDownloading: 'डाउनलोड हुँदैछ ({n}%)',
    forcedRestart: 'लागू गर्न पुनः सुरु गर्नुहोस्',
    forcedUpdateNow: 'अहिले अपडेट गर्नुहोस्',
    whatsNewLabel: 'अपडेट भयो',
    whatsNewTitle: 'Tenvo v{version}',
    whatsNewFallback: 'नयाँ संस्करण (v{version}) मा अपडेट भयो।',
    dismissNotes: 'रिलिज नोट बन्द गर्नुहोस्',
    rowTitle: 'सफ्टवेयर अपडेट',
    rowChecking: 'अपडेटहरू जाँच गर्दै...',
    rowDownloading: 'v{version} डाउनलोड हुँदैछ ({n}%)',
    rowReady: 'v{version} प्रमाणित भयो — लागू गर्न पुनः सुरु गर्नुहोस्',
    rowAvailable: 'नयाँ संस्करण v{version} उपलब्ध छ',
    rowUpToDate: 'नयाँ संस्करण नै छ (v{version} ✓)',
    rowDesktop: 'v{version} · Ed25519 हस्ताक्षरित स्वतः अपडेट',
    rowPlain: 'v{version}',
    checkNow: 'अहिले जाँच गर्नुहोस्',
    autoTitle: 'ब्याकग्राउन्डमा स्वतः अपडेट',
    autoHint: 'हस्ताक्षरित अपडेटहरू चुपचाप डाउनलोड गर्छ र तपाईं प्रयोग नगरेको बेला लागू गर्छ (कल कहिल्यै अवरुद्ध गर्दैन)',
    errorSignature: 'अपडेट प्याकेजको हस्ताक्षर प्रमाणित हुन सकेन, त्यसैले यो इन्स्टल गरिएन।',
    errorGeneric: 'अपडेट इन्स्टल गर्न सकिएन। कृपया केही समयपछि फेरि प्रयास गर्नुहोस्।',
    settingsOpen: 'सेटिङ',
    settingsTitle: 'सेटिङ',
    settingsClose: 'सेटिङ बन्द गर्नुहोस्',
  },
};

export type UpdateMessageKey = keyof UpdateMessages;

/** The text in `lang` with `{version}` and `{n}` filled in. */
export function updateText(lang: InterfaceLanguage, key: UpdateMessageKey, values: { version?: string; n?: number } = {}): string {
  return UPDATE_MESSAGES[lang][key]
    .replaceAll('{version}', values.version ?? '')
    .replaceAll('{n}', String(values.n ?? 0));
}

/** The user's text for a failed update: the shell's error code picks it; the detail stays technical. */
export function updateErrorText(lang: InterfaceLanguage, errorMessage: string | null): string {
  return errorMessage?.startsWith('UPDATE_SIGNATURE_INVALID') ? updateText(lang, 'errorSignature') : updateText(lang, 'errorGeneric');
}
