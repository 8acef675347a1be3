// What every static page shares in each interface language: the names of the languages and of
// the pages, and the labels of the header and the footer.
export const LANGUAGES = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'];

export const LANGUAGE_NAMES = {
  ja: '日本語',
  uz: 'Oʻzbekcha',
  en: 'English',
  ru: 'Русский',
  zh: '中文',
  vi: 'Tiếng Việt',
  ne: 'नेपाली',
};

// The pages in the order of the footer; `path` is the address the pages link to.
export const PAGE_ORDER = ['guide', 'support', 'privacy', 'terms', 'tokushoho', 'delete-account'];

export const PAGE_NAMES = {
  guide: {
    ja: 'ご利用ガイドとよくある質問',
    uz: 'Foydalanish qoʻllanmasi va savol-javoblar',
    en: 'User guide and FAQ',
    ru: 'Руководство и частые вопросы',
    zh: '使用指南和常见问题',
    vi: 'Hướng dẫn sử dụng và câu hỏi thường gặp',
    ne: 'प्रयोग निर्देशिका र बारम्बार सोधिने प्रश्न',
  },
  support: {
    ja: 'サポート',
    uz: 'Yordam',
    en: 'Support',
    ru: 'Поддержка',
    zh: '支持与帮助',
    vi: 'Hỗ trợ',
    ne: 'सहायता',
  },
  privacy: {
    ja: 'プライバシーポリシー',
    uz: 'Maxfiylik siyosati',
    en: 'Privacy policy',
    ru: 'Политика конфиденциальности',
    zh: '隐私政策',
    vi: 'Chính sách quyền riêng tư',
    ne: 'गोपनीयता नीति',
  },
  terms: {
    ja: '利用規約',
    uz: 'Foydalanish shartlari',
    en: 'Terms of use',
    ru: 'Условия использования',
    zh: '使用条款',
    vi: 'Điều khoản sử dụng',
    ne: 'प्रयोगका सर्तहरू',
  },
  tokushoho: {
    ja: '特定商取引法に基づく表記',
    uz: 'Maxsus tijorat bitimlari toʻgʻrisidagi qonun boʻyicha maʼlumot',
    en: 'Notice under the Act on Specified Commercial Transactions',
    ru: 'Сведения по Закону об определённых коммерческих сделках',
    zh: '基于《特定商业交易法》的标示',
    vi: 'Thông tin theo Luật Giao dịch thương mại đặc định',
    ne: 'विशिष्ट व्यापारिक कारोबार ऐन अनुसारको सूचना',
  },
  'delete-account': {
    ja: 'アカウントの削除',
    uz: 'Hisobni oʻchirish',
    en: 'Deleting your account',
    ru: 'Удаление аккаунта',
    zh: '删除账户',
    vi: 'Xóa tài khoản',
    ne: 'खाता मेटाउने',
  },
};

export const LABELS = {
  back: {
    ja: 'アプリに戻る',
    uz: 'Ilovaga qaytish',
    en: 'Back to the app',
    ru: 'Вернуться в приложение',
    zh: '返回应用',
    vi: 'Quay lại ứng dụng',
    ne: 'एपमा फर्कनुहोस्',
  },
  language: {
    ja: '言語',
    uz: 'Til',
    en: 'Language',
    ru: 'Язык',
    zh: '语言',
    vi: 'Ngôn ngữ',
    ne: 'भाषा',
  },
  contents: {
    ja: '目次',
    uz: 'Mundarija',
    en: 'Contents',
    ru: 'Содержание',
    zh: '目录',
    vi: 'Mục lục',
    ne: 'विषयसूची',
  },
  pages: {
    ja: 'Tenvo のページ',
    uz: 'Tenvo sahifalari',
    en: 'Tenvo pages',
    ru: 'Страницы Tenvo',
    zh: 'Tenvo 页面',
    vi: 'Các trang của Tenvo',
    ne: 'Tenvo का पृष्ठहरू',
  },
  updated: {
    ja: '最終更新日',
    uz: 'Oxirgi yangilanish',
    en: 'Last updated',
    ru: 'Последнее обновление',
    zh: '最后更新',
    vi: 'Cập nhật lần cuối',
    ne: 'अन्तिम अद्यावधिक',
  },
  tagline: {
    ja: '日本で働く外国人ドライバーのための求人・教習所・日本語学習アプリ',
    uz: 'Yaponiyada ishlaydigan xorijiy haydovchilar uchun ish, haydovchilik maktablari va yapon tili ilovasi',
    en: 'Jobs, driving schools and Japanese study for foreign drivers working in Japan',
    ru: 'Работа, автошколы и японский язык для иностранных водителей в Японии',
    zh: '面向在日本工作的外国司机的招聘、驾校和日语学习应用',
    vi: 'Việc làm, trường lái xe và học tiếng Nhật cho tài xế nước ngoài làm việc tại Nhật Bản',
    ne: 'जापानमा काम गर्ने विदेशी चालकहरूका लागि जागिर, ड्राइभिङ स्कूल र जापानी भाषा सिकाइ एप',
  },
};
