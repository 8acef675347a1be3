import type { MessageTable } from '../../../core/i18n/catalogue';
import type en from './en';

export default {
  worldClock: 'Мировое время',
  chooseCountries: 'Показываемые страны',
  sameAsJapan: 'То же время, что в Японии (разница 0 ч)',
  behindJapan: 'На {{span}} позже Японии (JST -{{short}})',
  aheadOfJapan: 'На {{span}} раньше Японии (JST +{{short}})',
  spanHours: '{{h}} ч',
  spanHoursMinutes: '{{h}} ч {{m}} мин',
  condStorm: 'Гроза',
  condSnow: 'Снег',
  condRain: 'Дождь',
  condWind: 'Ветрено',
  condCloudSun: 'Переменная облачность',
  condSun: 'Ясно',
  weatherEstimate: 'Обычно для этого месяца (оценка)',
  highLow: 'Макс. {{high}}° · мин. {{low}}°',
  sunTimes: 'Восход {{sunrise}} · закат {{sunset}}',
  inHours: '+{{h}} ч',
} satisfies MessageTable<keyof typeof en>;
