// Toll roads the expressway data set does not hold. Points entered by hand from the roads'
// published interchange lists; positions are approximate (within about 1 km).
export const SUPPLEMENT = [
  { prefectureId: 'Chiba', road: '東京湾アクアライン', ic: '木更津金田IC', lat: 35.4058, lng: 139.9264 },
  { prefectureId: 'Chiba', road: '東京湾アクアライン', ic: '海ほたる', lat: 35.4636, lng: 139.8752, type: 'TB' },
  { prefectureId: 'Chiba', road: '三郷流山橋有料道路', ic: '三郷流山橋料金所', lat: 35.8519, lng: 139.8889, type: 'TB' },
  { prefectureId: 'Chiba', road: '銚子連絡有料道路', ic: '横芝光IC', lat: 35.6603, lng: 140.4878 },
  { prefectureId: 'Chiba', road: '九十九里有料道路', ic: '東金IC', lat: 35.5592, lng: 140.3744 },
  { prefectureId: 'Saitama', road: '新見沼大橋有料道路', ic: '新見沼大橋料金所', lat: 35.8876, lng: 139.6818, type: 'TB' },
  { prefectureId: 'Saitama', road: '皆野寄居有料道路', ic: '皆野大塚IC', lat: 36.0658, lng: 139.1003 },
  { prefectureId: 'Saitama', road: '皆野寄居有料道路', ic: '寄居風布IC', lat: 36.1063, lng: 139.1563 },
  { prefectureId: 'Kanagawa', road: '第三京浜道路', ic: '京浜川崎IC', lat: 35.5806, lng: 139.6216 },
  { prefectureId: 'Kanagawa', road: '第三京浜道路', ic: '都筑IC', lat: 35.5428, lng: 139.5975 },
  { prefectureId: 'Kanagawa', road: '第三京浜道路', ic: '港北IC', lat: 35.5206, lng: 139.5921 },
  { prefectureId: 'Kanagawa', road: '第三京浜道路', ic: '保土ヶ谷IC', lat: 35.4736, lng: 139.5884 },
  { prefectureId: 'Kanagawa', road: '横浜横須賀道路', ic: '狩場IC', lat: 35.4288, lng: 139.5905 },
  { prefectureId: 'Kanagawa', road: '横浜横須賀道路', ic: '逗子IC', lat: 35.3041, lng: 139.6013 },
  { prefectureId: 'Kanagawa', road: '横浜横須賀道路', ic: '横須賀IC', lat: 35.2627, lng: 139.6518 },
  { prefectureId: 'Kanagawa', road: '横浜横須賀道路', ic: '衣笠IC', lat: 35.2473, lng: 139.6782 },
  { prefectureId: 'Tokyo', road: '第三京浜道路', ic: '玉川IC', lat: 35.6081, lng: 139.6424 },
];
