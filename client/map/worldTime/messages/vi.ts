import type { MessageTable } from '../../../core/i18n/catalogue';
import type en from './en';

export default {
  worldClock: 'Đồng hồ thế giới',
  chooseCountries: 'Các quốc gia hiển thị',
  sameAsJapan: 'Cùng giờ với Nhật Bản (chênh 0 giờ)',
  behindJapan: 'Chậm hơn Nhật Bản {{span}} (JST -{{short}})',
  aheadOfJapan: 'Nhanh hơn Nhật Bản {{span}} (JST +{{short}})',
  spanHours: '{{h}} giờ',
  spanHoursMinutes: '{{h}} giờ {{m}} phút',
  condStorm: 'Giông bão',
  condSnow: 'Tuyết',
  condRain: 'Mưa',
  condWind: 'Gió mạnh',
  condCloudSun: 'Có mây rải rác',
  condSun: 'Trời quang',
  weatherEstimate: 'Mức thường gặp trong tháng (ước tính)',
  highLow: 'Cao {{high}}° · Thấp {{low}}°',
  sunTimes: 'Mặt trời mọc {{sunrise}} · lặn {{sunset}}',
  inHours: '+{{h}} giờ',
} satisfies MessageTable<keyof typeof en>;
