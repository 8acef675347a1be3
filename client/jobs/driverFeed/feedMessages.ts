import type { InterfaceLanguage } from '../../core/i18n/languages';

// Texts of the jobs tab (list, filter drawer, cards, job map), one table per language, built from
// rows that carry a text in every language: ja, uz, en, ru, zh, vi, ne. `{count}` and `{n}` are
// filled in by `feedText`; the result is always rendered as text, never as markup.

type Row = readonly [ja: string, uz: string, en: string, ru: string, zh: string, vi: string, ne: string];

const ROWS = {
  // header
  searchPlaceholder: ['市区町村名・会社名で検索...', 'Shahar yoki kompaniya nomi bo‘yicha qidirish...', 'Search by city or company name...', 'Поиск по городу или названию компании...', '按城市或公司名称搜索...', 'Tìm theo thành phố hoặc tên công ty...', 'सहर वा कम्पनीको नामबाट खोज्नुहोस्...'],
  searchLabel: ['求人を検索', 'Ish qidirish', 'Search jobs', 'Поиск вакансий', '搜索职位', 'Tìm việc làm', 'जागिर खोज्नुहोस्'],
  filters: ['絞り込み', 'Filtrlar', 'Filters', 'Фильтры', '筛选', 'Bộ lọc', 'फिल्टर'],
  filtersActive: ['絞り込み（適用中）', 'Filtrlar (faol)', 'Filters (active)', 'Фильтры (включены)', '筛选（已启用）', 'Bộ lọc (đang bật)', 'फिल्टर (सक्रिय)'],
  agencyBanner: ['🏛️ 許可を受けた紹介会社・登録支援機関の無料サポート（¥0・同意するまで匿名）', '🏛️ Litsenziyali agentliklar va RSO’lardan bepul yordam (¥0 · roziligingizgacha anonim)', '🏛️ Free Support from Licensed Agencies & RSOs (¥0 · Anonymous until you consent)', '🏛️ Бесплатная помощь лицензированных агентств и RSO (¥0 · анонимно до вашего согласия)', '🏛️ 持牌中介与登记支援机构免费支持（¥0・同意前匿名）', '🏛️ Hỗ trợ miễn phí từ công ty giới thiệu & RSO được cấp phép (¥0 · ẩn danh đến khi bạn đồng ý)', '🏛️ इजाजतप्राप्त एजेन्सी र RSO बाट निःशुल्क सहयोग (¥0 · तपाईंको सहमतिसम्म गोप्य)'],
  segAll: ['すべて', 'Hammasi', 'All', 'Все', '全部', 'Tất cả', 'सबै'],
  segInternational: ['特定技能', 'Tokutei Ginou', 'Tokutei Ginou', 'Токутэй Гино', '特定技能', 'Tokutei Ginou', 'तोकुतेई गिनो'],
  segPermanent: ['正社員', 'Doimiy ish', 'Full-Time', 'Полная занятость', '全职', 'Toàn thời gian', 'पूर्णकालीन'],
  segHourly: ['パート・アルバイト', 'Yarim stavka', 'Part-Time', 'Частичная занятость', '兼职', 'Bán thời gian', 'आंशिक समय'],
  reset: ['リセット', 'Tozalash', 'Reset', 'Сбросить', '重置', 'Đặt lại', 'रिसेट'],
  jobsCount: ['{count}件の求人', '{count} ta ish', '{count} jobs', 'Вакансий: {count}', '{count} 个职位', '{count} việc làm', '{count} जागिर'],
  verifiedOnly: ['認証済みのみ', 'Faqat tasdiqlanganlar', 'Verified only', 'Только проверенные', '仅显示已认证', 'Chỉ đã xác minh', 'प्रमाणित मात्र'],
  sortLabel: ['並び替え', 'Saralash', 'Sort', 'Сортировка', '排序', 'Sắp xếp', 'क्रम'],
  sortNewest: ['新着順', 'Eng yangi', 'Newest', 'Сначала новые', '最新', 'Mới nhất', 'नयाँ पहिले'],
  sortHigh: ['給与：高い順', 'Maosh: yuqoridan pastga', 'Salary: High to Low', 'Зарплата: по убыванию', '薪资：从高到低', 'Lương: cao đến thấp', 'तलब: उच्चदेखि न्यून'],
  sortLow: ['給与：低い順', 'Maosh: pastdan yuqoriga', 'Salary: Low to High', 'Зарплата: по возрастанию', '薪资：从低到高', 'Lương: thấp đến cao', 'तलब: न्यूनदेखि उच्च'],
  postJob: ['＋ 求人を掲載', '+ E‘lon joylash', '+ Post a Job Ad', '+ Разместить вакансию', '+ 发布招聘', '+ Đăng tin tuyển dụng', '+ जागिर विज्ञापन राख्नुहोस्'],
  removeFilter: ['{label} を解除', '{label} — olib tashlash', 'Remove {label}', 'Убрать: {label}', '移除 {label}', 'Bỏ {label}', '{label} हटाउनुहोस्'],
  // list states
  loadMore: ['もっと見る', 'Yana ko‘rsatish', 'Load More', 'Показать ещё', '加载更多', 'Xem thêm', 'थप हेर्नुहोस्'],
  loading: ['読み込み中...', 'Yuklanmoqda...', 'Loading...', 'Загрузка...', '加载中...', 'Đang tải...', 'लोड हुँदैछ...'],
  newJobs: ['新着求人 {count}件', '{count} ta yangi ish', '{count} new jobs', 'Новых вакансий: {count}', '{count} 个新职位', '{count} việc làm mới', '{count} नयाँ जागिर'],
  offlineSaved: ['オフライン — 保存済みの求人を表示中', 'Oflayn — saqlangan ishlar ko‘rsatilmoqda', 'Offline — showing saved jobs', 'Офлайн — показаны сохранённые вакансии', '离线 — 正在显示已保存的职位', 'Ngoại tuyến — đang hiện việc làm đã lưu', 'अफलाइन — सुरक्षित जागिरहरू देखाउँदै'],
  failedTitle: ['⚠️ 求人情報を読み込めませんでした', '⚠️ Ish e‘lonlarini yuklab bo‘lmadi', '⚠️ Failed to load job listings', '⚠️ Не удалось загрузить вакансии', '⚠️ 职位信息加载失败', '⚠️ Không tải được danh sách việc làm', '⚠️ जागिरहरू लोड गर्न सकिएन'],
  offlineTitle: ['📡 オフラインです。インターネット接続を確認してください', '📡 Siz oflaynsiz. Internet aloqangizni tekshiring', '📡 You are offline. Please check your internet connection', '📡 Нет подключения к сети. Проверьте интернет-соединение', '📡 您已离线，请检查网络连接', '📡 Bạn đang ngoại tuyến. Vui lòng kiểm tra kết nối internet', '📡 तपाईं अफलाइन हुनुहुन्छ। इन्टरनेट जडान जाँच गर्नुहोस्'],
  failedHint: ['接続を確認して、もう一度読み込んでください。', 'Aloqani tekshirib, qayta yuklab ko‘ring.', 'Please check your connection and try reloading.', 'Проверьте соединение и попробуйте обновить.', '请检查网络连接后重新加载。', 'Vui lòng kiểm tra kết nối và thử tải lại.', 'कृपया जडान जाँचेर फेरि लोड गर्नुहोस्।'],
  partialLoad: ['一部の求人を読み込めませんでした。表示中の一覧は完全ではない可能性があります。', 'Ba’zi e’lonlarni yuklab bo‘lmadi, ro‘yxat to‘liq bo‘lmasligi mumkin.', 'Some listings could not be loaded, so this list may be incomplete.', 'Часть вакансий не загрузилась, поэтому список может быть неполным.', '部分职位未能加载，当前列表可能不完整。', 'Một số tin tuyển dụng chưa tải được nên danh sách có thể chưa đầy đủ.', 'केही जागिरहरू लोड हुन सकेनन्, त्यसैले यो सूची अपूर्ण हुन सक्छ।'],
  retry: ['再試行', 'Qayta urinish', 'Retry', 'Повторить', '重试', 'Thử lại', 'फेरि प्रयास गर्नुहोस्'],
  noResults: ['条件に合う求人が見つかりません', 'Mezonlarga mos ish topilmadi', 'No jobs found matching the criteria', 'Вакансий по этим условиям не найдено', '没有符合条件的职位', 'Không tìm thấy việc làm phù hợp', 'मापदण्ड मिल्ने जागिर फेला परेन'],
  searchIgnored: ['検索語に文字や数字が含まれていないため、検索は適用されていません。', 'Qidiruv matnida harf yoki raqam yo‘q, shuning uchun u qo‘llanmadi.', 'The search text has no letters or digits, so it is not applied.', 'В строке поиска нет букв или цифр, поэтому поиск не применяется.', '搜索内容中没有文字或数字，因此未应用搜索。', 'Từ khóa không có chữ hoặc số nên không được áp dụng.', 'खोज शब्दमा अक्षर वा अंक नभएकाले खोज लागू गरिएको छैन।'],
  locationDenied: ['位置情報の利用がブロックされているため、距離での絞り込みは停止中です。ブラウザで位置情報へのアクセスを許可してください。', 'Joylashuvga ruxsat bloklangan, shuning uchun masofa bo‘yicha filtr to‘xtatildi. Brauzerda joylashuvga ruxsat bering.', 'Location permission is blocked, so distance filtering is paused. Enable location access in your browser.', 'Доступ к геопозиции заблокирован, поэтому фильтр по расстоянию приостановлен. Разрешите доступ к местоположению в браузере.', '位置权限已被阻止，距离筛选已暂停。请在浏览器中允许访问位置信息。', 'Quyền vị trí bị chặn nên bộ lọc khoảng cách đang tạm dừng. Hãy bật quyền truy cập vị trí trong trình duyệt.', 'स्थान अनुमति रोकिएकोले दूरी फिल्टर रोकिएको छ। ब्राउजरमा स्थान पहुँच खोल्नुहोस्।'],
  locationUnavailable: ['現在地を取得できなかったため、距離での絞り込みは停止中です。しばらくしてから距離をもう一度選んでください。', 'Joriy joylashuvni aniqlab bo‘lmadi, shuning uchun masofa filtri to‘xtatildi. Birozdan so‘ng masofani qayta tanlang.', 'Your location could not be determined, so distance filtering is paused. Choose the distance again in a moment.', 'Не удалось определить ваше местоположение, поэтому фильтр по расстоянию приостановлен. Выберите расстояние ещё раз чуть позже.', '无法获取您的当前位置，距离筛选已暂停。请稍后重新选择距离。', 'Không xác định được vị trí của bạn nên bộ lọc khoảng cách đang tạm dừng. Hãy chọn lại khoảng cách sau ít phút.', 'तपाईंको स्थान पत्ता लाग्न सकेन, त्यसैले दूरी फिल्टर रोकिएको छ। केही बेरपछि दूरी फेरि छान्नुहोस्।'],
  locating: ['現在地を取得しています...', 'Joylashuv aniqlanmoqda...', 'Finding your location...', 'Определяем ваше местоположение...', '正在获取您的位置...', 'Đang xác định vị trí của bạn...', 'तपाईंको स्थान पत्ता लगाउँदै...'],
  // drawer
  advancedSearch: ['詳細検索', 'Kengaytirilgan qidiruv', 'Advanced Search', 'Расширенный поиск', '高级搜索', 'Tìm kiếm nâng cao', 'विस्तृत खोज'],
  searchCountButton: ['{count}件の求人を表示', '{count} ta ishni ko‘rsatish', 'Search {count} jobs', 'Показать вакансии: {count}', '查看 {count} 个职位', 'Xem {count} việc làm', '{count} जागिर हेर्नुहोस्'],
  close: ['閉じる', 'Yopish', 'Close', 'Закрыть', '关闭', 'Đóng', 'बन्द गर्नुहोस्'],
  agencyAll: ['すべて', 'Hammasi', 'All', 'Все', '全部', 'Tất cả', 'सबै'],
  agencyPitch: ['🤝 紹介歓迎の求人', '🤝 Agentlik taklifi qabul qilinadigan ishlar', '🤝 Agency pitches welcome', '🤝 Принимают кандидатов от агентств', '🤝 欢迎中介推荐的职位', '🤝 Nhận ứng viên từ công ty giới thiệu', '🤝 एजेन्सी प्रस्ताव स्वागत'],
  agencyOwn: ['🏛️ 自社の受託案件', '🏛️ O‘z mandatlarim', '🏛️ My mandates', '🏛️ Мои поручения', '🏛️ 本公司受托职位', '🏛️ Hợp đồng ủy thác của tôi', '🏛️ मेरा म्यान्डेट'],
  secAgency: ['紹介会社の表示', 'Agentlik ko‘rinishi', 'Agency view', 'Для агентства', '中介视图', 'Dành cho công ty giới thiệu', 'एजेन्सी दृश्य'],
  secPlace: ['都道府県・市区町村で探す', 'Prefektura va shahar bo‘yicha', 'Search by Prefecture & City', 'Поиск по префектуре и городу', '按都道府县和城市搜索', 'Tìm theo tỉnh & thành phố', 'प्रिफेक्चर र सहरअनुसार खोज'],
  secStation: ['路線・駅で探す', 'Liniya va bekat bo‘yicha', 'Search by Train Line & Station', 'Поиск по линии и станции', '按线路和车站搜索', 'Tìm theo tuyến tàu & ga', 'रेल लाइन र स्टेसनअनुसार खोज'],
  secDistance: ['現在地からの距離で探す', 'Joriy joylashuvdan masofa bo‘yicha', 'Search by Current Location Distance', 'Поиск по расстоянию от вас', '按当前位置距离搜索', 'Tìm theo khoảng cách từ vị trí hiện tại', 'हालको स्थानबाट दूरीअनुसार खोज'],
  secCategory: ['職種で探す', 'Kasb turi bo‘yicha', 'Search by Job Category', 'Поиск по категории', '按职位类别搜索', 'Tìm theo ngành nghề', 'कामको प्रकारअनुसार खोज'],
  secFeatures: ['特徴・条件で探す', 'Xususiyat va shartlar bo‘yicha', 'Search by Features & Conditions', 'Поиск по условиям', '按特点和条件搜索', 'Tìm theo đặc điểm & điều kiện', 'विशेषता र सर्तअनुसार खोज'],
  allPrefectures: ['すべての都道府県', 'Barcha prefekturalar', 'All Prefectures', 'Все префектуры', '全部都道府县', 'Tất cả các tỉnh', 'सबै प्रिफेक्चर'],
  prefecture: ['都道府県', 'Prefektura', 'Prefecture', 'Префектура', '都道府县', 'Tỉnh', 'प्रिफेक्चर'],
  choosePrefectureFirst: ['先に都道府県を選んでください。', 'Avval prefekturani tanlang.', 'Choose a prefecture first.', 'Сначала выберите префектуру.', '请先选择都道府县。', 'Hãy chọn tỉnh trước.', 'पहिले प्रिफेक्चर छान्नुहोस्।'],
  wholeCity: ['{label}（全域）', '{label} (butunlay)', '{label} (all)', '{label} (целиком)', '{label}（全部）', '{label} (toàn bộ)', '{label} (सबै)'],
  stationQuery: ['駅名・路線名を入力', 'Bekat yoki liniya nomi', 'Station or line name', 'Станция или линия', '输入车站或线路名称', 'Tên ga hoặc tuyến', 'स्टेसन वा लाइनको नाम'],
  nearStation: ['駅から徒歩10分以内', 'Bekatdan piyoda 10 daqiqagacha', 'Within 10 min walk of a station', 'До 10 минут пешком от станции', '距车站步行10分钟以内', 'Cách ga trong 10 phút đi bộ', 'स्टेसनबाट १० मिनेट पैदल भित्र'],
  minSalary: ['最低月給', 'Eng kam oylik', 'Minimum monthly salary', 'Минимальная зарплата в месяц', '最低月薪', 'Lương tháng tối thiểu', 'न्यूनतम मासिक तलब'],
  any: ['指定なし', 'Farqi yo‘q', 'Any', 'Любая', '不限', 'Bất kỳ', 'कुनै पनि'],
  licenses: ['必要な免許', 'Guvohnomalar', 'Licences', 'Права', '驾照', 'Bằng lái', 'लाइसेन्स'],
  employmentTypes: ['雇用形態', 'Bandlik turi', 'Employment type', 'Тип занятости', '雇佣形式', 'Hình thức làm việc', 'रोजगारीको प्रकार'],
  durations: ['期間', 'Muddat', 'Duration', 'Срок', '期限', 'Thời hạn', 'अवधि'],
  timeSlots: ['勤務時間帯', 'Ish vaqti', 'Working hours', 'Время работы', '工作时段', 'Khung giờ làm', 'कामको समय'],
  withinKm: ['{n}km以内', '{n} km ichida', 'Within {n}km', 'В пределах {n} км', '{n}公里以内', 'Trong vòng {n}km', '{n} किमी भित्र'],
  radiusOff: ['距離指定なし', 'Masofa tanlanmagan', 'Any distance', 'Любое расстояние', '不限距离', 'Mọi khoảng cách', 'जुनसुकै दूरी'],
  walk15: ['徒歩約15分', 'Piyoda ~15 daqiqa', '~15 mins walk', '~15 мин пешком', '步行约15分钟', '~15 phút đi bộ', '~१५ मिनेट पैदल'],
  walk30: ['徒歩約30分', 'Piyoda ~30 daqiqa', '~30 mins walk', '~30 мин пешком', '步行约30分钟', '~30 phút đi bộ', '~३० मिनेट पैदल'],
  car10: ['車で約10分', 'Mashinada ~10 daqiqa', '~10 mins by car', '~10 мин на машине', '开车约10分钟', '~10 phút lái xe', '~१० मिनेट गाडीमा'],
  car15: ['車で約15分', 'Mashinada ~15 daqiqa', '~15 mins by car', '~15 мин на машине', '开车约15分钟', '~15 phút lái xe', '~१५ मिनेट गाडीमा'],
  car20: ['車で約20分', 'Mashinada ~20 daqiqa', '~20 mins by car', '~20 мин на машине', '开车约20分钟', '~20 phút lái xe', '~२० मिनेट गाडीमा'],
  car30: ['車で約30分', 'Mashinada ~30 daqiqa', '~30 mins by car', '~30 мин на машине', '开车约30分钟', '~30 phút lái xe', '~३० मिनेट गाडीमा'],
  car45: ['車で約45分', 'Mashinada ~45 daqiqa', '~45 mins by car', '~45 мин на машине', '开车约45分钟', '~45 phút lái xe', '~४५ मिनेट गाडीमा'],
  car60: ['車で約1時間', 'Mashinada ~1 soat', '~1 hour by car', '~1 час на машине', '开车约1小时', '~1 giờ lái xe', '~१ घण्टा गाडीमा'],
  // licences
  lic_futsu: ['普通自動車免許', 'Oddiy avtomobil (Futsu)', 'Standard Motor Vehicle (Futsu)', 'Обычный автомобиль (Футсу)', '普通汽车驾照（普通）', 'Ô tô thường (Futsu)', 'साधारण मोटर गाडी (फुत्सु)'],
  lic_jun_chugata: ['準中型免許', 'Yarim o‘rta yuk mashinasi (Jun-Chugata)', 'Semi-Medium Truck (Jun-Chugata)', 'Полусредний грузовик (Дзюн-Тюгата)', '准中型卡车', 'Xe tải bán trung (Jun-Chugata)', 'अर्ध-मझौला ट्रक (जुन-चुगाता)'],
  lic_chugata: ['中型免許', 'O‘rta yuk mashinasi (Chugata)', 'Medium Truck (Chugata)', 'Средний грузовик (Тюгата)', '中型卡车', 'Xe tải trung (Chugata)', 'मझौला ट्रक (चुगाता)'],
  lic_oogata: ['大型免許', 'Katta yuk mashinasi (Oogata)', 'Heavy Truck (Oogata)', 'Тяжёлый грузовик (Огата)', '大型卡车', 'Xe tải lớn (Oogata)', 'ठूलो ट्रक (ओओगाता)'],
  lic_oogata_nishu: ['大型二種免許', 'Katta 2-toifa (Oogata Nishu)', 'Large Class 2 (Oogata Nishu)', 'Большой, 2-й класс (Огата Нисю)', '大型二类', 'Hạng lớn loại 2 (Oogata Nishu)', 'ठूलो दोस्रो श्रेणी (ओओगाता निशु)'],
  lic_futsu_nishu: ['普通二種免許', 'Oddiy 2-toifa (Futsu Nishu)', 'Ordinary Class 2 (Futsu Nishu)', 'Обычный, 2-й класс (Футсу Нисю)', '普通二类', 'Hạng thường loại 2 (Futsu Nishu)', 'साधारण दोस्रो श्रेणी (फुत्सु निशु)'],
  lic_kenin: ['けん引免許', 'Shatakka olish 1-toifa (Ken’in)', "Towing Class 1 (Ken'in)", 'Буксировка, 1-й класс (Кэнин)', '牵引一类', 'Kéo rơ-moóc hạng 1 (Ken’in)', 'टोइङ पहिलो श्रेणी (केनिन)'],
  lic_oogata_tokushu: ['大型特殊免許', 'Katta maxsus 1-toifa (Oogata Tokushu)', 'Large Special Class 1 (Oogata Tokushu)', 'Большой спецтранспорт, 1-й класс (Огата Токусю)', '大型特殊一类', 'Xe đặc biệt lớn hạng 1 (Oogata Tokushu)', 'ठूलो विशेष पहिलो श्रेणी (ओओगाता तोकुशु)'],
  tech_forklift: ['フォークリフト', 'Forklift', 'Forklift', 'Погрузчик', '叉车', 'Xe nâng', 'फोर्कलिफ्ट'],
  // employment types
  jobType_fulltime: ['正社員', 'Doimiy ish', 'Full-Time', 'Полная занятость', '全职', 'Toàn thời gian', 'पूर्णकालीन'],
  jobType_contract: ['契約社員', 'Shartnoma asosida', 'Contract', 'По контракту', '合同工', 'Hợp đồng', 'करार'],
  jobType_parttime: ['パート・アルバイト', 'Yarim stavka', 'Part-Time', 'Частичная занятость', '兼职', 'Bán thời gian', 'आंशिक समय'],
  jobType_outsourcing: ['業務委託', 'Autsorsing / Frilans', 'Outsourcing / Freelance', 'Подряд / фриланс', '业务委托／自由职业', 'Thuê ngoài / Tự do', 'आउटसोर्सिङ / फ्रीलान्स'],
  jobType_dispatch: ['派遣社員', 'Vaqtinchalik xodim (Haken)', 'Dispatch Staff', 'Через кадровое агентство', '派遣员工', 'Nhân viên phái cử', 'डिस्प्याच कर्मचारी'],
  jobType_intern: ['インターン・研修生', 'Amaliyotchi / Stajyor', 'Intern / Trainee', 'Стажёр / практикант', '实习生／研修生', 'Thực tập sinh', 'इन्टर्न / प्रशिक्षार्थी'],
  // durations
  dur_short_1w: ['短期（1週間）', 'Qisqa muddat (1 hafta)', 'Short term (1 week)', 'Краткосрочно (1 неделя)', '短期（1周）', 'Ngắn hạn (1 tuần)', 'छोटो अवधि (१ हप्ता)'],
  dur_short_1m: ['短期（1か月）', 'Qisqa muddat (1 oy)', 'Short term (1 month)', 'Краткосрочно (1 месяц)', '短期（1个月）', 'Ngắn hạn (1 tháng)', 'छोटो अवधि (१ महिना)'],
  dur_long: ['長期（6か月以上）', 'Uzoq muddat (6+ oy)', 'Long term (6+ months)', 'Долгосрочно (6+ месяцев)', '长期（6个月以上）', 'Dài hạn (6+ tháng)', 'लामो अवधि (६+ महिना)'],
  dur_single_day: ['単発（1日）', 'Bir kunlik', 'Single day', 'На один день', '单日', 'Một ngày', 'एक दिन'],
  // time slots
  slot_morning: ['朝（6:00〜9:00）', 'Ertalab (6:00-9:00)', 'Morning (6:00-9:00)', 'Утро (6:00-9:00)', '早上（6:00-9:00）', 'Sáng sớm (6:00-9:00)', 'बिहान (६:००-९:००)'],
  slot_daytime: ['日中（9:00〜18:00）', 'Kunduzi (9:00-18:00)', 'Daytime (9:00-18:00)', 'День (9:00-18:00)', '白天（9:00-18:00）', 'Ban ngày (9:00-18:00)', 'दिउँसो (९:००-१८:००)'],
  slot_evening: ['夕方（16:00〜20:00）', 'Kechqurun (16:00-20:00)', 'Evening (16:00-20:00)', 'Вечер (16:00-20:00)', '傍晚（16:00-20:00）', 'Chiều tối (16:00-20:00)', 'साँझ (१६:००-२०:००)'],
  slot_night: ['夜（20:00〜24:00）', 'Tunda (20:00-24:00)', 'Night (20:00-24:00)', 'Ночь (20:00-24:00)', '夜间（20:00-24:00）', 'Buổi tối (20:00-24:00)', 'राति (२०:००-२४:००)'],
  slot_midnight: ['深夜（0:00〜6:00）', 'Yarim tun (0:00-6:00)', 'Midnight (0:00-6:00)', 'Глубокая ночь (0:00-6:00)', '深夜（0:00-6:00）', 'Nửa đêm (0:00-6:00)', 'मध्यरात (०:००-६:००)'],
  // feature groups
  grp_channel: ['採用経路・トラック', 'Yollash kanali va yo‘nalish', 'Channel and track', 'Канал найма и трек', '招聘渠道与路径', 'Kênh tuyển & lộ trình', 'भर्ती माध्यम र ट्र्याक'],
  grp_special: ['特徴', 'Maxsus afzalliklar', 'Special Features', 'Особенности', '特色', 'Đặc điểm nổi bật', 'विशेषताहरू'],
  grp_shift: ['勤務シフト', 'Smena va ish tartibi', 'Shift & Working Pattern', 'Смены и график', '班次与工作模式', 'Ca làm & lịch làm việc', 'सिफ्ट र काम गर्ने ढाँचा'],
  grp_off: ['休日・休暇', 'Dam olish va ta’til', 'Days Off & Leave', 'Выходные и отпуск', '休息日与休假', 'Ngày nghỉ & phép', 'बिदा र छुट्टी'],
  grp_truck: ['車両装備・安全', 'Mashina jihozlari va xavfsizlik', 'Truck Equipment & Safety', 'Оснащение и безопасность', '车辆装备与安全', 'Trang bị xe & an toàn', 'ट्रक उपकरण र सुरक्षा'],
  grp_loading: ['荷役方法', 'Yuklash usuli', 'Cargo Loading Method', 'Способ погрузки', '装卸方式', 'Cách bốc xếp hàng', 'सामान लोड गर्ने तरिका'],
  grp_highway: ['高速道路の利用', 'Tezyurar yo‘ldan foydalanish', 'Expressway Toll Usage', 'Платные автомагистрали', '高速公路使用', 'Sử dụng cao tốc', 'एक्सप्रेसवे प्रयोग'],
  // features
  f_direct_only: ['🏢 企業直接採用（¥0）', '🏢 Ish beruvchi bilan to‘g‘ridan-to‘g‘ri (¥0)', '🏢 Direct Employer Hire (¥0)', '🏢 Прямой наём работодателем (¥0)', '🏢 企业直招（¥0）', '🏢 Tuyển trực tiếp từ công ty (¥0)', '🏢 रोजगारदाताबाट सिधा भर्ना (¥0)'],
  f_agency_supported: ['🏛️ 紹介会社・登録支援機関のサポート', '🏛️ Agentlik / RSO yordami', '🏛️ Agency / RSO Support', '🏛️ Поддержка агентства / RSO', '🏛️ 中介／登记支援机构支持', '🏛️ Hỗ trợ từ công ty giới thiệu / RSO', '🏛️ एजेन्सी / RSO सहयोग'],
  f_track_c: ['🟢 日本の免許ですぐ就業（トラックC）', '🟢 Yaponiya guvohnomasi tayyor (C yo‘nalish)', '🟢 JP License Ready (Track C)', '🟢 С японскими правами (трек C)', '🟢 持日本驾照即可（C路径）', '🟢 Đã có bằng lái Nhật (Lộ trình C)', '🟢 जापानी लाइसेन्स तयार (ट्र्याक C)'],
  f_track_b: ['🔵 国内で外免切替OK（トラックB）', '🔵 Yaponiyada guvohnomani almashtirish mumkin (B yo‘nalish)', '🔵 In-Japan License Convert OK (Track B)', '🔵 Замена прав в Японии (трек B)', '🔵 可在日本换领驾照（B路径）', '🔵 Đổi bằng tại Nhật OK (Lộ trình B)', '🔵 जापानमै लाइसेन्स परिवर्तन ठीक (ट्र्याक B)'],
  f_track_a: ['🌏 海外から応募・特定技能OK（トラックA）', '🌏 Chet eldan・SSW mumkin (A yo‘nalish)', '🌏 Overseas・SSW OK (Track A)', '🌏 Из-за рубежа・SSW (трек A)', '🌏 可海外应聘・特定技能（A路径）', '🌏 Từ nước ngoài・SSW OK (Lộ trình A)', '🌏 विदेशबाट・SSW ठीक (ट्र्याक A)'],
  f_visa_support: ['🛂 ビザサポートあり', '🛂 Viza bo‘yicha yordam', '🛂 Visa Support Provided', '🛂 Помощь с визой', '🛂 提供签证支持', '🛂 Có hỗ trợ visa', '🛂 भिसा सहयोग उपलब्ध'],
  f_foreigner_welcome: ['🌐 外国人歓迎', '🌐 Chet elliklar xush kelibsiz', '🌐 Foreigners Welcome', '🌐 Иностранцы приветствуются', '🌐 欢迎外国人', '🌐 Chào đón người nước ngoài', '🌐 विदेशीलाई स्वागत'],
  f_no_experience: ['未経験OK', 'Tajribasiz ham bo‘ladi', 'No Experience OK', 'Без опыта', '无经验可', 'Không cần kinh nghiệm', 'अनुभव नचाहिने'],
  f_daily_pay: ['日払い', 'Kunlik to‘lov', 'Daily Pay', 'Ежедневная оплата', '日结', 'Trả lương theo ngày', 'दैनिक भुक्तानी'],
  f_weekly_pay: ['週払い', 'Haftalik to‘lov', 'Weekly Pay', 'Еженедельная оплата', '周结', 'Trả lương theo tuần', 'साप्ताहिक भुक्तानी'],
  f_transport_paid: ['交通費支給', 'Yo‘l haqi to‘lanadi', 'Transport Paid', 'Оплата проезда', '报销交通费', 'Hỗ trợ phí đi lại', 'यातायात खर्च दिइने'],
  f_dormitory: ['寮あり', 'Yotoqxona bor', 'Dormitory Available', 'Есть общежитие', '提供宿舍', 'Có ký túc xá', 'छात्रावास उपलब्ध'],
  f_insurance: ['社会保険完備', 'To‘liq sug‘urta', 'Full Insurance', 'Полная страховка', '社保齐全', 'Bảo hiểm đầy đủ', 'पूर्ण बीमा'],
  f_promotion: ['キャリアアップあり', 'Martaba o‘sishi', 'Career Promotion', 'Карьерный рост', '晋升机会', 'Cơ hội thăng tiến', 'करियर बढुवा'],
  f_tokutei_ginou: ['特定技能', 'Belgilangan malakali ishchi', 'Specified Skilled Worker', 'Особо квалифицированный работник', '特定技能', 'Lao động kỹ năng đặc định', 'विशिष्ट सीपयुक्त कामदार'],
  f_signon_bonus: ['社内紹介・定着支援制度', 'Ichki tavsiya va ushlab qolish dasturi', 'Internal Referral & Retention Program', 'Программа рекомендаций и удержания', '内部推荐与留任计划', 'Chương trình giới thiệu nội bộ & gắn bó', 'आन्तरिक सिफारिस र टिकाउ कार्यक्रम'],
  f_shift_day: ['日勤のみ', 'Faqat kunduzgi smena', 'Day Shift Only', 'Только дневные смены', '仅白班', 'Chỉ ca ngày', 'दिउँसोको सिफ्ट मात्र'],
  f_shift_night: ['夜勤あり', 'Tungi smena bor', 'Night Shift Included', 'Есть ночные смены', '含夜班', 'Có ca đêm', 'राती सिफ्ट समावेश'],
  f_shift_rotation: ['シフト制', 'Navbatma-navbat smena', 'Rotational Shift', 'Сменный график', '轮班制', 'Ca xoay vòng', 'पालो सिफ्ट'],
  f_off_2days_full: ['完全週休2日', 'Haftasiga qat’iy 2 kun dam', 'Strict 2 Days Off/Week', 'Строго 2 выходных в неделю', '完全双休', 'Nghỉ đủ 2 ngày/tuần', 'हप्तामा पक्का २ दिन बिदा'],
  f_off_paid: ['有給休暇あり', 'Haq to‘lanadigan ta’til', 'Paid Leave Available', 'Оплачиваемый отпуск', '有带薪休假', 'Có nghỉ phép hưởng lương', 'सशुल्क बिदा उपलब्ध'],
  f_truck_at: ['AT車（オートマ）', 'Avtomat uzatmalar qutisi', 'Automatic Transmission', 'Автоматическая коробка', '自动挡', 'Xe số tự động', 'अटोमेटिक गियर'],
  f_truck_etc_navi: ['カーナビ・ETC搭載', 'GPS va ETC o‘rnatilgan', 'GPS & ETC Toll Mounted', 'Навигатор и ETC', '配备导航和ETC', 'Có GPS & ETC', 'GPS र ETC जडित'],
  f_truck_camera: ['バックカメラ・ドラレコ', 'Orqa kamera va videoregistrator', 'Rear Camera & Dashcam', 'Камера заднего вида и видеорегистратор', '倒车影像与行车记录仪', 'Camera lùi & camera hành trình', 'पछाडिको क्यामेरा र ड्यासक्याम'],
  f_truck_dedicated: ['専用車あり', 'Shaxsiy biriktirilgan mashina', 'Dedicated Personal Truck', 'Закреплённый грузовик', '专用车辆', 'Xe riêng được giao', 'आफ्नै तोकिएको ट्रक'],
  f_load_pallet: ['パレット積みのみ', 'Faqat palletda yuklash', 'Pallet Loading Only', 'Только паллеты', '仅托盘装卸', 'Chỉ bốc xếp pallet', 'प्यालेट लोडिङ मात्र'],
  f_load_forklift: ['フォークリフト荷役', 'Forklift bilan yuklash', 'Forklift Loading', 'Погрузка погрузчиком', '叉车装卸', 'Bốc xếp bằng xe nâng', 'फोर्कलिफ्टबाट लोडिङ'],
  f_load_hand: ['手積みあり', 'Qo‘lda yuklash ham bor', 'Hand Loading Included', 'Есть ручная погрузка', '含手工装卸', 'Có bốc xếp tay', 'हातले लोडिङ समावेश'],
  f_highway_ok: ['高速代支給', 'Tezyurar yo‘l to‘lovi qoplanadi', 'Highway Toll Paid', 'Оплата платных дорог', '报销高速费', 'Được trả phí cao tốc', 'राजमार्ग शुल्क तिरिने'],
  // benefits set from elsewhere in the app, shown as removable chips
  ben_housing: ['住宅支援', 'Uy-joy yordami', 'Housing', 'Жильё', '住房', 'Nhà ở', 'आवास'],
  ben_foreigner: ['外国人歓迎', 'Chet elliklar uchun', 'Foreigners welcome', 'Для иностранцев', '欢迎外国人', 'Người nước ngoài', 'विदेशीलाई स्वागत'],
  ben_bonus: ['賞与あり', 'Bonus bor', 'Bonus', 'Премии', '有奖金', 'Có thưởng', 'बोनस'],
  ben_insurance: ['社会保険', 'Sug‘urta', 'Insurance', 'Страховка', '社保', 'Bảo hiểm', 'बीमा'],
  ben_international: ['海外から応募可', 'Chet eldan ariza', 'Overseas apply', 'Из-за рубежа', '可海外应聘', 'Ứng tuyển từ nước ngoài', 'विदेशबाट आवेदन'],
  ben_signon_bonus: ['定着支援', 'Ushlab qolish bonusi', 'Retention program', 'Программа удержания', '留任支持', 'Hỗ trợ gắn bó', 'टिकाउ कार्यक्रम'],
  langLevel: ['日本語 {label}', 'Yapon tili {label}', 'Japanese {label}', 'Японский {label}', '日语 {label}', 'Tiếng Nhật {label}', 'जापानी {label}'],
  langNone: ['日本語不要', 'Yapon tili shart emas', 'No Japanese needed', 'Японский не нужен', '无需日语', 'Không cần tiếng Nhật', 'जापानी नचाहिने'],
  // cards
  notProvided: ['記載なし', 'Ko‘rsatilmagan', 'Not provided', 'Не указано', '未提供', 'Không có thông tin', 'उल्लेख छैन'],
  perMonth: ['月', 'oy', 'month', 'мес.', '月', 'tháng', 'महिना'],
  shiftSystem: ['シフト制', 'Smenali tizim', 'Shift System', 'Сменный график', '轮班制', 'Làm theo ca', 'सिफ्ट प्रणाली'],
  wh_day: ['日勤', 'Kunduzgi', 'Day shift', 'Дневная смена', '白班', 'Ca ngày', 'दिउँसोको सिफ्ट'],
  wh_night: ['夜勤', 'Tungi', 'Night shift', 'Ночная смена', '夜班', 'Ca đêm', 'राती सिफ्ट'],
  wh_shift: ['シフト制', 'Smenali', 'Shift System', 'Сменный график', '轮班制', 'Làm theo ca', 'सिफ्ट प्रणाली'],
  wh_flex: ['フレックス', 'Erkin jadval', 'Flexible hours', 'Гибкий график', '弹性工作', 'Giờ linh hoạt', 'लचिलो समय'],
  inJapanOnly: ['日本在住者のみ', 'Faqat Yaponiyada yashovchilar', 'In Japan only', 'Только в Японии', '仅限日本境内', 'Chỉ tại Nhật Bản', 'जापानमा मात्र'],
  inJapanOnlyTitle: ['日本在住の方のみ応募できます', 'Faqat Yaponiya rezidentlari uchun', 'For residents of Japan only', 'Только для живущих в Японии', '仅限居住在日本的人', 'Chỉ dành cho người đang sống tại Nhật', 'जापानका बासिन्दाका लागि मात्र'],
  inJapanOnlyHint: ['日本国外にお住まいの方はこの求人に応募できません', 'Yaponiyadan tashqarida yashovchilar bu ishga ariza bera olmaydi', 'People living outside Japan cannot apply to this job', 'Живущие за пределами Японии не могут откликнуться на эту вакансию', '居住在日本境外的人无法申请此职位', 'Người sống ngoài Nhật Bản không thể ứng tuyển việc này', 'जापानबाहिर बस्नेहरूले यो जागिरमा आवेदन दिन सक्दैनन्'],
  applied: ['応募済み', 'Ariza yuborilgan', 'Applied', 'Отклик отправлен', '已申请', 'Đã ứng tuyển', 'आवेदन दिइसकियो'],
  applyNow: ['今すぐ応募', 'Hozir ariza berish', 'Apply Now', 'Откликнуться', '立即申请', 'Ứng tuyển ngay', 'अहिले आवेदन दिनुहोस्'],
  shareReferral: ['シェア・紹介', 'Ulashish / Tavsiya', 'Share / Referral', 'Поделиться / Рекомендовать', '分享／推荐', 'Chia sẻ / Giới thiệu', 'सेयर / सिफारिस'],
  referral: ['紹介', 'Tavsiya', 'Referral', 'Рекомендовать', '推荐', 'Giới thiệu', 'सिफारिस'],
  call: ['電話', 'Qo‘ng‘iroq', 'Call', 'Позвонить', '致电', 'Gọi điện', 'फोन गर्नुहोस्'],
  pitch: ['🎯 候補者を提案', '🎯 Nomzod taklif qilish', '🎯 Pitch Candidate', '🎯 Предложить кандидата', '🎯 推荐候选人', '🎯 Đề xuất ứng viên', '🎯 उम्मेदवार प्रस्ताव'],
  editJob: ['求人を編集', 'E‘lonni tahrirlash', 'Edit Job', 'Редактировать', '编辑职位', 'Sửa tin', 'जागिर सम्पादन'],
  manageMandate: ['自社受託案件 · 管理', 'Mening mandatim · Boshqarish', 'Your Mandate · Manage', 'Ваше поручение · Управлять', '本公司受托 · 管理', 'Hợp đồng của bạn · Quản lý', 'तपाईंको म्यान्डेट · व्यवस्थापन'],
  agencyMandateTail: ['ドライバー¥0・直接雇用', 'Haydovchiga ¥0 · To‘g‘ridan-to‘g‘ri ishga olish', 'Driver ¥0 · Direct Hire', 'Водителю ¥0 · Прямой наём', '司机¥0・直接雇佣', 'Tài xế ¥0 · Tuyển trực tiếp', 'चालकलाई ¥0 · सिधा भर्ना'],
  agencyWelcomeOthers: ['直接応募（¥0）＋紹介会社の提案歓迎', 'To‘g‘ridan-to‘g‘ri (¥0) + Agentlik taklifi mumkin', 'Direct (¥0) + Agency Pitch Welcome', 'Напрямую (¥0) + Агентства приветствуются', '直接应聘（¥0）＋欢迎中介推荐', 'Trực tiếp (¥0) + Chào đón công ty giới thiệu', 'सिधा (¥0) + एजेन्सी प्रस्ताव स्वागत'],
  overseasOk: ['海外から応募OK', 'Chet eldan ariza mumkin', 'Overseas Apply OK', 'Можно из-за рубежа', '可从海外应聘', 'Ứng tuyển từ nước ngoài OK', 'विदेशबाट आवेदन ठीक'],
  overseasSub: ['特定技能・海外', 'Tokutei Ginou • Xalqaro', 'Tokutei Ginou • International', 'Токутэй Гино • Международная', '特定技能・国际', 'Tokutei Ginou • Quốc tế', 'तोकुतेई गिनो • अन्तर्राष्ट्रिय'],
  visaRenew: ['🛂 ビザ更新サポート', '🛂 Vizani uzaytirishda yordam', '🛂 Visa renewal support', '🛂 Помощь с продлением визы', '🛂 签证续签支持', '🛂 Hỗ trợ gia hạn visa', '🛂 भिसा नवीकरण सहयोग'],
  foreignResidents: ['🌐 在留外国人歓迎', '🌐 Yaponiyadagi chet elliklar xush kelibsiz', '🌐 Foreign residents welcome', '🌐 Иностранцы в Японии приветствуются', '🌐 欢迎在日外国人', '🌐 Chào đón người nước ngoài tại Nhật', '🌐 जापानमा बस्ने विदेशीलाई स्वागत'],
  foreignerSupport: ['外国人サポート', 'Chet elliklarga yordam', 'Foreigner support', 'Поддержка иностранцев', '外国人支持', 'Hỗ trợ người nước ngoài', 'विदेशी सहयोग'],
  housing: ['住居サポート', 'Turar joy', 'Housing', 'Жильё', '住房支持', 'Nhà ở', 'आवास'],
  referralProgram: ['公式紹介制度', 'Rasmiy tavsiya dasturi', 'Official Referral Program', 'Официальная программа рекомендаций', '官方推荐计划', 'Chương trình giới thiệu chính thức', 'आधिकारिक सिफारिस कार्यक्रम'],
  officialReferral: ['公式紹介', 'Rasmiy tavsiya', 'Official Referral', 'Официальная рекомендация', '官方推荐', 'Giới thiệu chính thức', 'आधिकारिक सिफारिस'],
  verified: ['認証済み', 'Tasdiqlangan', 'Verified', 'Проверено', '已认证', 'Đã xác minh', 'प्रमाणित'],
  openMapFor: ['{label} を地図で見る', '{label} — xaritada', 'Show {label} on the map', 'Показать {label} на карте', '在地图上查看 {label}', 'Xem {label} trên bản đồ', '{label} नक्सामा हेर्नुहोस्'],
  // map
  mapTitle: ['求人マップ検索', 'Interaktiv ish xaritasi', 'Interactive Job Map Search', 'Интерактивная карта вакансий', '互动职位地图', 'Bản đồ việc làm tương tác', 'अन्तरक्रियात्मक जागिर नक्सा'],
  mapButton: ['地図', 'Xarita', 'Map', 'Карта', '地图', 'Bản đồ', 'नक्सा'],
  mapOpenJob: ['求人を見る', 'Ishni ochish', 'Open job', 'Открыть вакансию', '查看职位', 'Xem việc làm', 'जागिर खोल्नुहोस्'],
  mapNoPins: ['地図に表示できる位置のある求人がありません', 'Xaritada ko‘rsatish uchun joylashuvi bor ish yo‘q', 'No job in this list has a map position', 'Ни у одной вакансии нет точки на карте', '列表中没有可在地图上显示的职位', 'Không có việc làm nào có vị trí trên bản đồ', 'यो सूचीमा नक्सामा देखाउन मिल्ने जागिर छैन'],
  zoomIn: ['拡大', 'Kattalashtirish', 'Zoom in', 'Приблизить', '放大', 'Phóng to', 'ठूलो पार्नुहोस्'],
  zoomOut: ['縮小', 'Kichiklashtirish', 'Zoom out', 'Отдалить', '缩小', 'Thu nhỏ', 'सानो पार्नुहोस्'],
  mapAttribution: ['出典：地理院タイル', 'Manba: GSI xarita plitalari', 'Map tiles: GSI Japan', 'Карта: GSI Japan', '地图：日本国土地理院', 'Bản đồ: GSI Nhật Bản', 'नक्सा: GSI जापान'],
} satisfies Record<string, Row>;

export type FeedMessageKey = keyof typeof ROWS;
export type FeedMessages = Readonly<Record<FeedMessageKey, string>>;

const ORDER = ['ja', 'uz', 'en', 'ru', 'zh', 'vi', 'ne'] as const satisfies readonly InterfaceLanguage[];

function tableFor(index: number): FeedMessages {
  const table: Record<string, string> = {};
  for (const [key, row] of Object.entries(ROWS)) table[key] = (row as Row)[index] as string;
  return table as FeedMessages;
}

export const FEED_MESSAGES: Readonly<Record<InterfaceLanguage, FeedMessages>> = Object.fromEntries(ORDER.map((lang, i) => [lang, tableFor(i)])) as Record<
  InterfaceLanguage,
  FeedMessages
>;

/** A text with `{count}`, `{n}` and `{label}` filled in; numbers are grouped for the language. */
export function feedText(lang: InterfaceLanguage, key: FeedMessageKey, values: Readonly<Record<string, string | number>> = {}): string {
  const table = FEED_MESSAGES[lang] ?? FEED_MESSAGES.en;
  return table[key].replace(/\{(\w+)\}/g, (whole, name: string) => {
    const value = values[name];
    return value === undefined ? whole : typeof value === 'number' ? value.toLocaleString('en-US') : value;
  });
}

/** A text by a key built at run time (`f_` + feature id…), or the fallback when there is none. */
export function feedTextOr(lang: InterfaceLanguage, key: string, fallback: string): string {
  return Object.hasOwn(ROWS, key) ? feedText(lang, key as FeedMessageKey) : fallback;
}
