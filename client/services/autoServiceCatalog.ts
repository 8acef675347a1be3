// The fixed catalogues of the workshop directory. Each label carries all seven languages at once:
// the search text joins a workshop's labels in Japanese, English and the interface language.
import type { InterfaceLanguage, LocalizedText } from '../core/i18n/languages';

export interface CatalogEntry<Id extends string = string> {
  readonly id: Id;
  readonly label: LocalizedText;
}

const entry = <Id extends string>(id: Id, label: LocalizedText): CatalogEntry<Id> => ({ id, label });

export const CERTIFICATION_TYPES = [
  entry('designated_shaken', { en: 'MLIT Designated Shaken Center', ja: '国土交通省 指定工場（民間車検場）', uz: 'MLIT tomonidan tayinlangan shaken markazi', ru: 'Центр шакен, назначенный MLIT', zh: '国土交通省指定车检工厂', vi: 'Trung tâm shaken được MLIT chỉ định', ne: 'MLIT द्वारा तोकिएको शाकेन केन्द्र' }),
  entry('certified_workshop', { en: 'MLIT Certified Workshop', ja: '国土交通省 認証工場', uz: 'MLIT sertifikatlangan ustaxona', ru: 'Мастерская, сертифицированная MLIT', zh: '国土交通省认证工厂', vi: 'Xưởng được MLIT chứng nhận', ne: 'MLIT प्रमाणित वर्कशप' }),
  entry('specific_maintenance', { en: 'Specific Maintenance Certified (ADAS)', ja: '特定整備認証（ADAS対応）', uz: 'Maxsus texnik xizmat sertifikati (ADAS)', ru: 'Сертификат особого обслуживания (ADAS)', zh: '特定整备认证（ADAS）', vi: 'Chứng nhận bảo dưỡng đặc định (ADAS)', ne: 'विशेष मर्मत प्रमाणित (ADAS)' }),
  entry('general_service', { en: 'General Maintenance, Tires & Roadside', ja: '一般整備・タイヤ・ロードサービス', uz: 'Umumiy texnik xizmat, shinalar va yo‘lda yordam', ru: 'Общее обслуживание, шины и помощь на дороге', zh: '一般保养・轮胎・道路救援', vi: 'Bảo dưỡng chung, lốp & cứu hộ', ne: 'सामान्य मर्मत, टायर र सडक सहायता' }),
] as const;

export const SERVICE_CATEGORIES = [
  entry('shaken', { en: 'Shaken Inspection', ja: '車検', uz: 'Shaken texnik ko‘rigi', ru: 'Техосмотр шакен', zh: '车检', vi: 'Đăng kiểm shaken', ne: 'शाकेन निरीक्षण' }),
  entry('periodic_inspection', { en: '3m / 12m Fleet Inspection', ja: '3か月・12か月定期点検', uz: '3 oylik / 12 oylik park ko‘rigi', ru: 'Осмотр автопарка (3 / 12 мес.)', zh: '3个月/12个月定期检查', vi: 'Kiểm tra định kỳ 3 / 12 tháng', ne: '3/12 महिने फ्लिट निरीक्षण' }),
  entry('tire_roadside', { en: 'Tires & 24h Roadside', ja: 'タイヤ・24時間ロードサービス', uz: 'Shinalar va 24 soatlik yo‘lda yordam', ru: 'Шины и помощь на дороге 24 ч', zh: '轮胎・24小时道路救援', vi: 'Lốp & cứu hộ 24h', ne: 'टायर र 24 घण्टा सडक सहायता' }),
  entry('oil_brake', { en: 'Oil, Brakes & Quick Repair', ja: 'オイル・ブレーキ・軽整備', uz: 'Moy, tormoz va tezkor ta’mir', ru: 'Масло, тормоза и быстрый ремонт', zh: '机油・刹车・快修', vi: 'Dầu, phanh & sửa nhanh', ne: 'तेल, ब्रेक र छिटो मर्मत' }),
  entry('reefer_gate', { en: 'Reefer & Tail-Lift Repair', ja: '冷凍機・パワーゲート修理', uz: 'Refrijerator va gidrobort ta’miri', ru: 'Ремонт рефустановок и гидробортов', zh: '冷藏机组・尾板维修', vi: 'Sửa máy lạnh & bửng nâng', ne: 'रेफ्रिजरेटर र टेल-लिफ्ट मर्मत' }),
  entry('body_paint', { en: 'Bodywork & Paint', ja: '鈑金・塗装', uz: 'Kuzov va bo‘yoq', ru: 'Кузовной ремонт и покраска', zh: '钣金・喷漆', vi: 'Thân vỏ & sơn', ne: 'बडीवर्क र रङ' }),
  entry('diagnostics_adas', { en: 'OBD Diagnostics / DPF / ADAS', ja: 'OBD診断・DPF・ADAS', uz: 'OBD diagnostika / DPF / ADAS', ru: 'Диагностика OBD / DPF / ADAS', zh: 'OBD诊断 / DPF / ADAS', vi: 'Chẩn đoán OBD / DPF / ADAS', ne: 'OBD निदान / DPF / ADAS' }),
  entry('wash_coating', { en: 'Truck Wash & Undercoat', ja: 'トラック洗車・下回り塗装', uz: 'Yuk mashinasini yuvish va tag qoplama', ru: 'Мойка грузовиков и антикор днища', zh: '卡车清洗・底盘防锈', vi: 'Rửa xe tải & phủ gầm', ne: 'ट्रक धुलाई र अन्डरकोट' }),
] as const;

export interface ServiceGroup extends CatalogEntry {
  readonly categories: readonly string[];
}

export const SERVICE_GROUPS: readonly ServiceGroup[] = [
  { ...entry('inspection', { en: 'Shaken & Inspection', ja: '車検・点検', uz: 'Shaken va ko‘rik', ru: 'Шакен и осмотр', zh: '车检・检查', vi: 'Shaken & kiểm tra', ne: 'शाकेन र निरीक्षण' }), categories: ['shaken', 'periodic_inspection'] },
  { ...entry('tires_roadside', { en: 'Tires & 24h Roadside', ja: 'タイヤ・24時間ロードサービス', uz: 'Shinalar va 24 soatlik yo‘lda yordam', ru: 'Шины и помощь на дороге 24 ч', zh: '轮胎・24小时道路救援', vi: 'Lốp & cứu hộ 24h', ne: 'टायर र 24 घण्टा सडक सहायता' }), categories: ['tire_roadside'] },
  { ...entry('repair_maintenance', { en: 'Oil, Repair & Diagnostics', ja: 'オイル・修理・診断', uz: 'Moy, ta’mir va diagnostika', ru: 'Масло, ремонт и диагностика', zh: '机油・维修・诊断', vi: 'Dầu, sửa chữa & chẩn đoán', ne: 'तेल, मर्मत र निदान' }), categories: ['oil_brake', 'diagnostics_adas', 'reefer_gate'] },
  { ...entry('body_wash', { en: 'Bodywork, Paint & Wash', ja: '鈑金・塗装・洗車', uz: 'Kuzov, bo‘yoq va yuvish', ru: 'Кузов, покраска и мойка', zh: '钣金・喷漆・洗车', vi: 'Thân vỏ, sơn & rửa xe', ne: 'बडीवर्क, रङ र धुलाई' }), categories: ['body_paint', 'wash_coating'] },
];

export const VEHICLE_CLASSES = [
  entry('keicar_passenger', { en: 'Kei & Passenger Car', ja: '軽・乗用車', uz: 'Kei va yengil avtomobil', ru: 'Кей-кары и легковые', zh: '轻型车・乘用车', vi: 'Xe kei & xe con', ne: 'केई र यात्रु कार' }),
  entry('van_keikamotsu', { en: 'Light Cargo / Commercial Van', ja: '軽貨物・商用バン', uz: 'Yengil yuk / tijorat furgoni', ru: 'Лёгкий грузовой / коммерческий фургон', zh: '轻型货车・商用面包车', vi: 'Xe tải nhẹ / van thương mại', ne: 'हल्का कार्गो / व्यावसायिक भ्यान' }),
  entry('medium_truck_2t_4t', { en: '2t–4t Medium Truck', ja: '2t〜4t 中型トラック', uz: '2–4 t o‘rta yuk mashinasi', ru: 'Средний грузовик 2–4 т', zh: '2–4吨中型卡车', vi: 'Xe tải trung 2–4 tấn', ne: '2–4 टन मध्यम ट्रक' }),
  entry('heavy_truck_10t', { en: '10t Heavy Truck', ja: '10t 大型トラック', uz: '10 t og‘ir yuk mashinasi', ru: 'Тяжёлый грузовик 10 т', zh: '10吨大型卡车', vi: 'Xe tải nặng 10 tấn', ne: '10 टन भारी ट्रक' }),
  entry('trailer_special', { en: 'Trailer & Special Vehicle', ja: 'トレーラー・特殊車両', uz: 'Tirkama va maxsus transport', ru: 'Прицепы и спецтехника', zh: '拖车・特种车辆', vi: 'Rơ-moóc & xe chuyên dụng', ne: 'ट्रेलर र विशेष सवारी' }),
  entry('bus_commercial', { en: 'Bus & Shuttle', ja: 'バス・送迎車', uz: 'Avtobus va shattl', ru: 'Автобусы и шаттлы', zh: '巴士・接驳车', vi: 'Xe buýt & xe đưa đón', ne: 'बस र सटल' }),
] as const;

export const SERVICE_FEATURES = [
  entry('roadside_24h', { en: '24h Roadside Rescue', ja: '24時間ロードサービス', uz: '24 soatlik yo‘lda qutqaruv', ru: 'Помощь на дороге 24 ч', zh: '24小时道路救援', vi: 'Cứu hộ 24h', ne: '24 घण्टा सडक उद्धार' }),
  entry('mobile_dispatch', { en: 'On-Site Mobile Repair', ja: '出張修理', uz: 'Joyiga chiqib ta’mirlash', ru: 'Выездной ремонт', zh: '上门维修', vi: 'Sửa chữa tận nơi', ne: 'स्थलमै मोबाइल मर्मत' }),
  entry('same_day_shaken', { en: 'Same-Day Shaken', ja: '当日車検', uz: 'Bir kunda shaken', ru: 'Шакен за один день', zh: '当日车检', vi: 'Shaken trong ngày', ne: 'उही दिन शाकेन' }),
  entry('heavy_lift_bay', { en: 'Heavy Truck Lift Bay', ja: '大型車リフト完備', uz: 'Og‘ir yuk mashinalari uchun ko‘targich', ru: 'Подъёмник для тяжёлых грузовиков', zh: '大型卡车举升工位', vi: 'Cầu nâng xe tải nặng', ne: 'भारी ट्रक लिफ्ट बे' }),
  entry('loaner_car', { en: 'Free Loaner Vehicle', ja: '無料代車', uz: 'Bepul vaqtinchalik avtomobil', ru: 'Бесплатная подменная машина', zh: '免费代步车', vi: 'Xe thay thế miễn phí', ne: 'निःशुल्क सट्टा सवारी' }),
  entry('fleet_invoice_ok', { en: 'B2B Fleet Invoice Billing', ja: '法人請求書払い対応', uz: 'Korporativ hisob-faktura orqali to‘lov', ru: 'Оплата по счёту для компаний', zh: '企业月结发票', vi: 'Thanh toán hóa đơn doanh nghiệp', ne: 'B2B फ्लिट इनभ्वाइस बिलिङ' }),
  entry('weekend_open', { en: 'Open Weekends & Holidays', ja: '土日祝営業', uz: 'Dam olish va bayram kunlari ochiq', ru: 'Работает в выходные и праздники', zh: '周末节假日营业', vi: 'Mở cửa cuối tuần & ngày lễ', ne: 'सप्ताहान्त र बिदामा खुला' }),
  entry('credit_card_ok', { en: 'Card & Cashless OK', ja: 'カード・キャッシュレス可', uz: 'Karta va naqdsiz to‘lov', ru: 'Карты и безналичная оплата', zh: '可刷卡・无现金支付', vi: 'Nhận thẻ & không tiền mặt', ne: 'कार्ड र क्यासलेस मान्य' }),
  entry('multilingual_staff', { en: 'Multilingual Staff', ja: '多言語スタッフ在籍', uz: 'Ko‘p tilli xodimlar', ru: 'Многоязычный персонал', zh: '多语种员工', vi: 'Nhân viên đa ngôn ngữ', ne: 'बहुभाषी कर्मचारी' }),
] as const;

export interface PriceBand extends CatalogEntry {
  readonly min: number;
  readonly max: number;
}

export const PRICE_BANDS: readonly PriceBand[] = [
  { ...entry('all', { en: 'All Prices', ja: 'すべての価格', uz: 'Barcha narxlar', ru: 'Все цены', zh: '全部价格', vi: 'Mọi mức giá', ne: 'सबै मूल्य' }), min: 0, max: Infinity },
  { ...entry('under10k', { en: 'Up to ¥10,000', ja: '¥10,000まで', uz: '¥10 000 gacha', ru: 'До ¥10 000', zh: '¥10,000以内', vi: 'Đến ¥10.000', ne: '¥10,000 सम्म' }), min: 1, max: 10_000 },
  { ...entry('10k_30k', { en: '¥10,000 – ¥30,000', ja: '¥10,000〜¥30,000', uz: '¥10 000 – ¥30 000', ru: '¥10 000 – ¥30 000', zh: '¥10,000～¥30,000', vi: '¥10.000 – ¥30.000', ne: '¥10,000 देखि ¥30,000' }), min: 10_000, max: 30_000 },
  { ...entry('30k_50k', { en: '¥30,000 – ¥50,000', ja: '¥30,000〜¥50,000', uz: '¥30 000 – ¥50 000', ru: '¥30 000 – ¥50 000', zh: '¥30,000～¥50,000', vi: '¥30.000 – ¥50.000', ne: '¥30,000 देखि ¥50,000' }), min: 30_000, max: 50_000 },
  { ...entry('over50k', { en: '¥50,000+', ja: '¥50,000以上', uz: '¥50 000 dan yuqori', ru: 'от ¥50 000', zh: '¥50,000以上', vi: 'Từ ¥50.000', ne: '¥50,000 भन्दा बढी' }), min: 50_000, max: Infinity },
];

export const TIME_WINDOWS = [
  entry('anytime', { en: 'Earliest / Flexible', ja: '最短・いつでも可', uz: 'Eng tez / moslashuvchan', ru: 'Как можно раньше / гибко', zh: '尽早 / 时间灵活', vi: 'Sớm nhất / linh hoạt', ne: 'चाँडो / लचिलो' }),
  entry('morning', { en: 'Morning (09:00–12:00)', ja: '午前（09:00〜12:00）', uz: 'Ertalab (09:00–12:00)', ru: 'Утро (09:00–12:00)', zh: '上午（09:00–12:00）', vi: 'Buổi sáng (09:00–12:00)', ne: 'बिहान (09:00–12:00)' }),
  entry('afternoon', { en: 'Afternoon (13:00–17:00)', ja: '午後（13:00〜17:00）', uz: 'Tushdan keyin (13:00–17:00)', ru: 'День (13:00–17:00)', zh: '下午（13:00–17:00）', vi: 'Buổi chiều (13:00–17:00)', ne: 'दिउँसो (13:00–17:00)' }),
  entry('evening', { en: 'Evening / Night (17:00+)', ja: '夕方・夜間（17:00〜）', uz: 'Kechqurun / tunda (17:00 dan)', ru: 'Вечер / ночь (с 17:00)', zh: '傍晚 / 夜间（17:00后）', vi: 'Tối / đêm (từ 17:00)', ne: 'साँझ / राति (17:00 पछि)' }),
] as const;

export interface TemplateMenuItem {
  readonly name: { readonly ja: string; readonly en: string };
  readonly priceYen: number;
  readonly duration: { readonly ja: string; readonly en: string };
}

export interface ListingTemplate extends CatalogEntry {
  readonly serviceCategory: string;
  readonly certificationType: string;
  readonly vehicleClasses: readonly string[];
  readonly basePriceYen: number;
  readonly serviceFeatures: readonly string[];
  readonly menu: readonly TemplateMenuItem[];
}

const item = (ja: string, en: string, priceYen: number, durationJa: string, durationEn: string): TemplateMenuItem => ({ name: { ja, en }, priceYen, duration: { ja: durationJa, en: durationEn } });

export const LISTING_TEMPLATES: readonly ListingTemplate[] = [
  {
    ...entry('tpl_heavy_shaken', { en: 'Heavy / Medium Truck Shaken & 3-Month Inspection', ja: '大型・中型トラック車検＆3か月点検', uz: 'Og‘ir / o‘rta yuk mashinasi shakeni va 3 oylik ko‘rik', ru: 'Шакен и 3-месячный осмотр тяжёлых и средних грузовиков', zh: '大型/中型卡车车检及3个月检查', vi: 'Shaken & kiểm tra 3 tháng xe tải nặng / trung', ne: 'भारी / मध्यम ट्रक शाकेन र 3 महिने निरीक्षण' }),
    serviceCategory: 'shaken',
    certificationType: 'designated_shaken',
    vehicleClasses: ['medium_truck_2t_4t', 'heavy_truck_10t'],
    basePriceYen: 38_500,
    serviceFeatures: ['same_day_shaken', 'heavy_lift_bay', 'fleet_invoice_ok'],
    menu: [item('トラック車検 基本料金', 'Truck shaken (base fee)', 38_500, '1日', '1 day'), item('3か月定期点検', '3-month periodic inspection', 16_500, '3時間', '3 hours'), item('ブレーキ・灯火点検', 'Brake & light check', 8_800, '1時間', '1 hour')],
  },
  {
    ...entry('tpl_tire_roadside', { en: 'Tire Replacement & 24h Roadside Rescue', ja: 'タイヤ交換＆24時間ロードサービス', uz: 'Shina almashtirish va 24 soatlik yo‘lda qutqaruv', ru: 'Замена шин и помощь на дороге 24 ч', zh: '轮胎更换及24小时道路救援', vi: 'Thay lốp & cứu hộ 24h', ne: 'टायर परिवर्तन र 24 घण्टा सडक उद्धार' }),
    serviceCategory: 'tire_roadside',
    certificationType: 'general_service',
    vehicleClasses: ['van_keikamotsu', 'medium_truck_2t_4t', 'heavy_truck_10t'],
    basePriceYen: 3_300,
    serviceFeatures: ['roadside_24h', 'mobile_dispatch', 'weekend_open', 'credit_card_ok'],
    menu: [item('タイヤ交換（1本）', 'Tire change (per tire)', 3_300, '30分', '30 min'), item('ロードサービス出動', 'Roadside dispatch', 13_200, '随時', 'On call'), item('パンク修理', 'Puncture repair', 4_400, '30分', '30 min')],
  },
  {
    ...entry('tpl_passenger_oil_shaken', { en: 'Kei / Passenger Same-Day Oil & Shaken Pack', ja: '軽・乗用車 当日オイル交換＆車検パック', uz: 'Kei / yengil avtomobil: bir kunda moy almashtirish va shaken to‘plami', ru: 'Кей и легковые: замена масла и шакен за один день', zh: '轻型/乘用车 当日换油及车检套餐', vi: 'Gói thay dầu & shaken trong ngày cho xe kei / xe con', ne: 'केई / यात्रु कार उही दिन तेल र शाकेन प्याकेज' }),
    serviceCategory: 'oil_brake',
    certificationType: 'certified_workshop',
    vehicleClasses: ['keicar_passenger', 'van_keikamotsu'],
    basePriceYen: 4_980,
    serviceFeatures: ['same_day_shaken', 'loaner_car', 'weekend_open', 'credit_card_ok', 'multilingual_staff'],
    menu: [item('オイル交換', 'Oil change', 4_980, '20分', '20 min'), item('軽自動車車検パック', 'Kei car shaken pack', 19_800, '当日', 'Same day'), item('ブレーキパッド交換', 'Brake pad replacement', 9_900, '1時間', '1 hour')],
  },
  {
    ...entry('tpl_reefer_gate', { en: 'Reefer Unit & Hydraulic Tail-Lift Repair', ja: '冷凍機・油圧パワーゲート修理', uz: 'Refrijerator bloki va gidravlik bort ta’miri', ru: 'Ремонт рефустановок и гидравлических бортов', zh: '冷藏机组及液压尾板维修', vi: 'Sửa máy lạnh & bửng nâng thủy lực', ne: 'रेफ्रिजरेटर युनिट र हाइड्रोलिक टेल-लिफ्ट मर्मत' }),
    serviceCategory: 'reefer_gate',
    certificationType: 'certified_workshop',
    vehicleClasses: ['medium_truck_2t_4t', 'heavy_truck_10t', 'trailer_special'],
    basePriceYen: 15_400,
    serviceFeatures: ['heavy_lift_bay', 'fleet_invoice_ok', 'mobile_dispatch'],
    menu: [item('冷凍機診断', 'Reefer diagnosis', 15_400, '1時間', '1 hour'), item('パワーゲート油圧整備', 'Tail-lift hydraulic service', 22_000, '2時間', '2 hours'), item('コンプレッサー修理', 'Compressor repair', 27_500, '半日', 'Half day')],
  },
];

/** The statutory-fee note shown under every price list unless the workshop gives its own. */
export const STANDARD_FEE_NOTE: LocalizedText = {
  en: '※Statutory fees (compulsory Jibaiseki insurance, weight tax, stamp fees) are billed separately at actual cost.',
  ja: '※法定費用（自賠責保険料・重量税・印紙代）は実費にて別途ご請求いたします。',
  uz: '※Majburiy to‘lovlar (Jibaiseki majburiy sug‘urtasi, og‘irlik solig‘i, boj markalari) haqiqiy narxda alohida hisoblanadi.',
  ru: '※Обязательные сборы (страховка Jibaiseki, налог на массу, гербовые сборы) оплачиваются отдельно по факту.',
  zh: '※法定费用（自赔责强制保险、重量税、印花费）按实际金额另行收取。',
  vi: '※Phí theo luật định (bảo hiểm bắt buộc Jibaiseki, thuế trọng lượng, lệ phí tem) được tính riêng theo chi phí thực tế.',
  ne: '※कानुनी शुल्क (अनिवार्य जिबाइसेकी बीमा, तौल कर, टिकट शुल्क) वास्तविक लागतमा छुट्टै लिइन्छ।',
};

/** A label in the interface language (by its first two letters), else Japanese, else English. */
export function catalogText(label: LocalizedText | undefined, language: unknown): string {
  if (!label) return '';
  const code = (typeof language === 'string' ? language.trim().toLowerCase().slice(0, 2) : '') as InterfaceLanguage;
  return label[code] || label.ja || label.en || '';
}

const byId = <E extends CatalogEntry>(list: readonly E[]) => new Map<string, E>(list.map((e) => [e.id, e]));
const CERTIFICATIONS_BY_ID = byId<CatalogEntry>(CERTIFICATION_TYPES);
const CATEGORIES_BY_ID = byId<CatalogEntry>(SERVICE_CATEGORIES);
const VEHICLE_CLASSES_BY_ID = byId<CatalogEntry>(VEHICLE_CLASSES);
const FEATURES_BY_ID = byId<CatalogEntry>(SERVICE_FEATURES);
const TIME_WINDOWS_BY_ID = byId<CatalogEntry>(TIME_WINDOWS);

/** The certification as shown: an unknown type is a general workshop. */
export const certificationOf = (id: unknown): CatalogEntry => CERTIFICATIONS_BY_ID.get(String(id ?? '')) ?? (CERTIFICATION_TYPES[3] as CatalogEntry);
/** The category as shown: an unknown one is the first. */
export const categoryOf = (id: unknown): CatalogEntry => CATEGORIES_BY_ID.get(String(id ?? '')) ?? (SERVICE_CATEGORIES[0] as CatalogEntry);
/** The group of a category: the first that holds it, else the first. */
export const groupOf = (categoryId: unknown): ServiceGroup => SERVICE_GROUPS.find((group) => group.categories.includes(String(categoryId ?? ''))) ?? (SERVICE_GROUPS[0] as ServiceGroup);
export const vehicleClassOf = (id: unknown): CatalogEntry | undefined => VEHICLE_CLASSES_BY_ID.get(String(id ?? ''));
export const featureOf = (id: unknown): CatalogEntry | undefined => FEATURES_BY_ID.get(String(id ?? ''));
export const timeWindowOf = (id: unknown): CatalogEntry | undefined => TIME_WINDOWS_BY_ID.get(String(id ?? ''));
export const isVehicleClass = (id: unknown): boolean => VEHICLE_CLASSES_BY_ID.has(String(id ?? ''));
export const isTimeWindow = (id: unknown): boolean => TIME_WINDOWS_BY_ID.has(String(id ?? ''));

const LANGUAGE_ALIASES: Readonly<Record<string, string>> = {
  JA: 'JP',
  JAPANESE: 'JP',
  日本語: 'JP',
  VN: 'VI',
  VIETNAMESE: 'VI',
  CN: 'ZH',
  CHINESE: 'ZH',
  UZBEK: 'UZ',
  ENGLISH: 'EN',
  RUSSIAN: 'RU',
  NEPALI: 'NE',
};

/** A workshop language code in its canonical form ("JP", "VI", …); unknown codes as given. */
export function workshopLanguageCode(value: unknown): string {
  const text = typeof value === 'string' ? value.trim() : '';
  return LANGUAGE_ALIASES[text.toUpperCase()] ?? text.toUpperCase();
}

/** A workshop language by its name in the interface language; an unknown code as given. */
export function workshopLanguageName(value: unknown, language: unknown): string {
  const code = workshopLanguageCode(value);
  const iso = code === 'JP' ? 'ja' : code.toLowerCase();
  if (!/^[a-z]{2,3}$/.test(iso)) return typeof value === 'string' ? value.trim() : '';
  try {
    const name = new Intl.DisplayNames([typeof language === 'string' ? language : 'ja'], { type: 'language', fallback: 'none' }).of(iso);
    return name || (typeof value === 'string' ? value.trim() : code);
  } catch {
    return typeof value === 'string' ? value.trim() : code;
  }
}
