// What diagnostics expects of the map screens, and when each is the one on show. Loaded
// after the first screen: diagnostics asks for page contracts only once the user is in.
import { contractEntry, isOpen, type PageContractEntry } from '../core/diagnostics/pageContracts';

const contracts: readonly PageContractEntry[] = [
  contractEntry('tenvo_map', { rank: 10, matches: (context) => Boolean(context.showJDMNavigation) || isOpen(context, 'tenvoMap') || context.activeTab === 'service' }, [
    { ja: 'Tenvo 高精度ナビ（有料道路と一般道）', uz: 'Tenvo aniq navigatsiya (pullik va bepul yo‘llar)', en: 'Tenvo Precision Navigation (Toll vs Free Roads)', ru: 'Точная навигация Tenvo (платные и бесплатные дороги)', zh: 'Tenvo 精准导航（收费与免费道路）', vi: 'Dẫn đường chính xác Tenvo (Đường thu phí và miễn phí)', ne: 'Tenvo सटीक नेभिगेसन (टोल र निःशुल्क सडक)' },
    {
      ja: 'トラック向けの経路を有料道路と一般道で比べ、安全に案内します。',
      uz: 'Yuk mashinasi yo‘nalishlarini pullik va bepul yo‘llar bo‘yicha solishtirib, xavfsiz yo‘l ko‘rsatish.',
      en: 'Compare truck routes on toll and free roads and guide the driver safely.',
      ru: 'Сравнить маршруты для грузовиков по платным и бесплатным дорогам и безопасно вести водителя.',
      zh: '比较卡车在收费道路与免费道路上的路线，并安全导航。',
      vi: 'So sánh tuyến đường xe tải qua đường thu phí và miễn phí, dẫn đường an toàn.',
      ne: 'टोल र निःशुल्क सडकमा ट्रकका मार्ग तुलना गरी सुरक्षित रूपमा मार्गदर्शन गर्ने।',
    },
  ]),
];

export default contracts;
