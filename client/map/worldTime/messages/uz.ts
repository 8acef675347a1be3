import type { MessageTable } from '../../../core/i18n/catalogue';
import type en from './en';

export default {
  worldClock: 'Jahon soati',
  chooseCountries: 'Ko‘rsatiladigan davlatlar',
  sameAsJapan: 'Yaponiya bilan bir xil vaqt (farq 0 soat)',
  behindJapan: 'Yaponiyadan {{span}} orqada (JST -{{short}})',
  aheadOfJapan: 'Yaponiyadan {{span}} oldinda (JST +{{short}})',
  spanHours: '{{h}} soat',
  spanHoursMinutes: '{{h}} soat {{m}} daqiqa',
  condStorm: 'Momaqaldiroq',
  condSnow: 'Qor',
  condRain: 'Yomg‘ir',
  condWind: 'Shamolli',
  condCloudSun: 'Qisman bulutli',
  condSun: 'Ochiq havo',
  weatherEstimate: 'Oy uchun odatiy (taxminiy)',
  highLow: 'Eng yuqori {{high}}° · eng past {{low}}°',
  sunTimes: 'Quyosh chiqishi {{sunrise}} · botishi {{sunset}}',
  inHours: '+{{h}} soat',
} satisfies MessageTable<keyof typeof en>;
