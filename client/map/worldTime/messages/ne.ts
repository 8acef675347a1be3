import type { MessageTable } from '../../../core/i18n/catalogue';
import type en from './en';

export default {
  worldClock: 'विश्व घडी',
  chooseCountries: 'देखाइने देशहरू',
  sameAsJapan: 'जापानसँग उही समय (० घण्टा फरक)',
  behindJapan: 'जापानभन्दा {{span}} पछाडि (JST -{{short}})',
  aheadOfJapan: 'जापानभन्दा {{span}} अगाडि (JST +{{short}})',
  spanHours: '{{h}} घण्टा',
  spanHoursMinutes: '{{h}} घण्टा {{m}} मिनेट',
  condStorm: 'चट्याङसहितको आँधी',
  condSnow: 'हिउँ',
  condRain: 'वर्षा',
  condWind: 'हावाहुरी',
  condCloudSun: 'आंशिक बादल',
  condSun: 'सफा मौसम',
  weatherEstimate: 'यो महिनाको सामान्य (अनुमान)',
  highLow: 'अधिकतम {{high}}° · न्यूनतम {{low}}°',
  sunTimes: 'सूर्योदय {{sunrise}} · सूर्यास्त {{sunset}}',
  inHours: '+{{h}} घण्टा',
} satisfies MessageTable<keyof typeof en>;
