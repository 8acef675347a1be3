import { reducePlaceLanguage, type PlaceLanguage } from './placeLanguage';

export interface JobSubcategory extends Readonly<Record<PlaceLanguage, string>> {
  readonly id: string;
}

export const JOB_CATEGORY_ICON = '🚚';

/** The one top-level category; listings store its id in `category`. */
export const TOP_JOB_CATEGORY: JobSubcategory = {
  id: 'delivery_driver', ja: '配送・ドライバー系', en: 'Delivery & Driver', uz: 'Yetkazib Berish / Haydovchi',
  ru: 'Доставка и водители', zh: '配送・司机类', vi: 'Giao hàng & Tài xế', ne: 'डेलिभरी र चालक',
};

const row = (id: string, ja: string, en: string, uz: string, ru: string, zh: string, vi: string, ne: string): JobSubcategory => ({
  id, ja, en, uz, ru, zh, vi, ne,
});

/** The 21 sub-categories; listings store the id in `subcategory`. */
export const JOB_SUBCATEGORIES: readonly JobSubcategory[] = [
  row('delivery_local', '配送・デリバリー', 'Local Parcel Delivery', 'Mahalliy Posilka Yetkazish', 'Местная доставка посылок', '本地配送・快递', 'Giao hàng nội vùng', 'स्थानीय पार्सल डेलिभरी'),
  row('delivery_keivan', '軽貨物ドライバー', 'Light Cargo (Kei Truck)', 'Kichik Yuk Avto (Kei-van)', 'Лёгкий грузовик (кэй-ван)', '轻型货车司机', 'Tài xế xe tải nhẹ (Kei)', 'हल्का कार्गो (केई ट्रक)'),
  row('route_delivery', 'ルート配送・定期便', 'Fixed Route Delivery', "Yo'nalishli Yetkazish (Route)", 'Доставка по маршруту', '固定路线配送', 'Giao hàng theo tuyến cố định', 'निश्चित रुट डेलिभरी'),
  row('driver_truck', '中型・大型トラック', 'Medium / Heavy Truck', "O'rta va Katta Yuk Mashinasi", 'Средний / тяжёлый грузовик', '中型・大型卡车', 'Xe tải trung / lớn', 'मझौला / ठूलो ट्रक'),
  row('long_haul_truck', '長距離トラック', 'Long-Distance Truck', 'Uzoq Masofali Yuk Mashinasi', 'Дальнобойщик', '长途卡车', 'Xe tải đường dài', 'लामो दूरीको ट्रक'),
  row('unic_crane_truck', 'ユニック車・クレーン付き', 'Unic Crane Truck', 'Kranli Yuk Mashinasi (Unic)', 'Грузовик с краном (Unic)', '随车吊・带吊车卡车', 'Xe tải gắn cẩu (Unic)', 'क्रेनसहितको ट्रक (युनिक)'),
  row('refrigerated_truck', '冷凍・冷蔵車・チルド便', 'Refrigerated & Frozen Truck', 'Sovutgichli / Muzlatgichli Avto', 'Рефрижератор', '冷冻・冷藏车', 'Xe đông lạnh / làm lạnh', 'रेफ्रिजेरेटेड / फ्रोजन ट्रक'),
  row('container_trailer', '海上コンテナ・トレーラー', 'Sea Container Trailer', 'Port va Dengiz Konteyneri', 'Морской контейнер / трейлер', '海运集装箱・拖车', 'Xe container / rơ-moóc', 'समुद्री कन्टेनर ट्रेलर'),
  row('tanker_hazmat_driver', 'タンクローリー・危険物', 'HazMat Tanker Truck', 'Tanker va Xavfli Yuklar Avto', 'Автоцистерна / опасные грузы', '油罐车・危险品', 'Xe bồn / hàng nguy hiểm', 'ट्याङ्कर / खतरनाक सामान'),
  row('tow_carrier_driver', 'レッカー車・キャリアカー', 'Tow Truck & Car Transporter', 'Evakuator va Avtovoz Haydovchisi', 'Эвакуатор и автовоз', '拖车・汽车运输车', 'Xe cứu hộ & xe chở ô tô', 'टो ट्रक र कार क्यारियर'),
  row('concrete_mixer_driver', '生コンミキサー・ポンプ車', 'Concrete Mixer & Pump Truck', 'Beton Mikser va Nasos Avto', 'Бетономешалка и бетононасос', '混凝土搅拌车・泵车', 'Xe trộn & bơm bê tông', 'कंक्रिट मिक्सर र पम्प ट्रक'),
  row('heavy_equipment_driver', 'ダンプ・特装車', 'Dump & Special Truck', 'Damp va Maxsus Avto', 'Самосвал и спецтехника', '自卸车・特种车', 'Xe ben & xe chuyên dụng', 'डम्प र विशेष ट्रक'),
  row('tech_forklift', 'フォークリフト', 'Forklift Operator', 'Forklift Operatori', 'Водитель погрузчика', '叉车司机', 'Lái xe nâng', 'फोर्कलिफ्ट अपरेटर'),
  row('japan_post_bike', '郵便配達・バイク便', 'Japan Post & Bike Mail', 'Pochta va Kuryerlik Mototsikli', 'Почта и мотокурьер', '邮递・摩托快递', 'Phát thư & giao hàng xe máy', 'हुलाक र बाइक कुरियर'),
  row('newspaper_delivery', '新聞配達・早朝便', 'Early Newspaper Courier', 'Gazeta Tarqatish (Erta Tong)', 'Доставка газет (раннее утро)', '送报・清晨配送', 'Giao báo sáng sớm', 'बिहानै पत्रिका वितरण'),
  row('bike_delivery', 'バイク・フード便', 'Scooter & Food Courier', 'Motoroller / Ovqat Yetkazish', 'Доставка еды на скутере', '摩托・外卖配送', 'Giao đồ ăn bằng xe máy', 'स्कुटर र खाना डेलिभरी'),
  row('driver_taxi', 'タクシー・ハイヤー', 'Taxi & Chauffeur', 'Taksi va Chauffeur', 'Такси и личный водитель', '出租车・包车司机', 'Taxi & tài xế riêng', 'ट्याक्सी र निजी चालक'),
  row('daiko_kaiso_driver', '運転代行・回送ドライバー', 'Daiko & Car Delivery Driver', 'Daiko va Avto Topshirish', 'Трезвый водитель и перегон авто', '代驾・车辆调运司机', 'Lái xe hộ & đưa xe', 'दाइको (ड्राइभर सेवा) र कार पुर्याउने चालक'),
  row('driver_bus', 'バス運転手', 'Bus Driver', 'Avtobus Haydovchisi', 'Водитель автобуса', '巴士司机', 'Tài xế xe buýt', 'बस चालक'),
  row('shuttle_care_driver', '送迎・福祉タクシー', 'Shuttle & Care Taxi Driver', 'Shuttle va Qariyalar Uyi', 'Трансфер и соцтакси', '接送・福利出租车', 'Xe đưa đón & taxi phúc lợi', 'सटल र हेरचाह ट्याक्सी चालक'),
  row('moving', '引越し作業', 'Relocation & Moving', "Ko'chirish Xizmati (Moving)", 'Переезды', '搬家作业', 'Chuyển nhà', 'घर सार्ने काम'),
];

/** The label of a category or sub-category id in the language; an unknown id stays as given. */
export function jobCategoryLabel(id: unknown, language?: unknown): string {
  if (typeof id !== 'string') return '';
  const lang = reducePlaceLanguage(language);
  const hit = id === TOP_JOB_CATEGORY.id ? TOP_JOB_CATEGORY : JOB_SUBCATEGORIES.find((c) => c.id === id);
  return hit ? hit[lang] : id;
}
