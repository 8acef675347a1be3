import type { MessageTable } from '../../../core/i18n/catalogue';
import type en from './en';

export default {
  worldClock: '世界时钟',
  chooseCountries: '显示的国家',
  sameAsJapan: '与日本时间相同（时差0小时）',
  behindJapan: '比日本晚{{span}}（JST -{{short}}）',
  aheadOfJapan: '比日本早{{span}}（JST +{{short}}）',
  spanHours: '{{h}}小时',
  spanHoursMinutes: '{{h}}小时{{m}}分钟',
  condStorm: '雷暴',
  condSnow: '雪',
  condRain: '雨',
  condWind: '大风',
  condCloudSun: '多云',
  condSun: '晴',
  weatherEstimate: '本月常年值（估计）',
  highLow: '最高 {{high}}° · 最低 {{low}}°',
  sunTimes: '日出 {{sunrise}} · 日落 {{sunset}}',
  inHours: '{{h}}小时后',
} satisfies MessageTable<keyof typeof en>;
