import { afterEach, describe, expect, it } from 'vitest';
import { INTERFACE_LANGUAGES } from '../../core/i18n/languages';
import { installDom } from '../../core/session/__tests__/dom';
import { laneBadgeContent } from '../laneBadge';
import { LaneBadge } from '../LaneBadge';
import { classifyLane } from '../sswLanes';
import * as texts from '../sswTexts';

/** Every seven-language text of the module, with where it sits. */
function allTexts(): [string, Record<string, string>][] {
  const found: [string, Record<string, string>][] = [];
  const walk = (path: string, value: unknown) => {
    if (!value || typeof value !== 'object') return;
    if ('en' in value && 'ja' in value) found.push([path, value as Record<string, string>]);
    else for (const [key, inner] of Object.entries(value)) walk(`${path}.${key}`, inner);
  };
  for (const [name, value] of Object.entries(texts)) walk(name, value);
  return found;
}

describe('lane and track texts', () => {
  it('exist in every interface language, translated', () => {
    const entries = allTexts();
    expect(entries.length).toBeGreaterThan(20);
    for (const [path, text] of entries) {
      for (const lang of INTERFACE_LANGUAGES) expect(text[lang]?.trim(), `${path}.${lang}`).toBeTruthy();
      for (const lang of INTERFACE_LANGUAGES.filter((code) => code !== 'en')) expect(text[lang], `${path}.${lang}`).not.toBe(text.en);
    }
  });
});

describe('lane badge', () => {
  it.each([
    ['a lane letter', 'b', 'en', 'B', []],
    [
      'a lane result',
      classifyLane({ visaStatus: 'ssw1', residesInJapan: true, nationalityCode: 'IR' }),
      'en',
      'B',
      [
        '• [SSW-AUTO-022] Verify nationality eligibility under bilateral MOC rules',
        '• [IMM-LAW-015] SSW1 job changers cannot work even 1 day until the new Change of Status permission & Shiteisho are issued',
        '• [SSW-AUTO-008] Must comply with MLIT Council anti-poaching and fair recruitment rules',
      ],
    ],
    ['raw facts', { visaStatus: '短期滞在', residenceCountry: 'Japan', licenseOrigin: 'jp_license', driverLicenses: ['oogata'] }, 'ja', 'A', ['• [SSW-AUTO-009] 住民票のない短期滞在者は外免切替で免許を切り替えられません（2025年10月 警察庁の運用）']],
    ['a notice without a text shows its code', { ...classifyLane({}), legalNotices: [{ ruleId: 'X-1', severity: 'info', code: 'NEW_RULE' }] }, 'en', 'A', ['• [X-1] NEW_RULE']],
  ])('from %s', (_name, subject, lang, lane, lines) => {
    const content = laneBadgeContent(subject, lang);
    expect(content.lane).toBe(lane);
    expect(content.noticeLines).toEqual(lines);
  });

  let dom: ReturnType<typeof installDom> | null = null;
  afterEach(() => {
    dom?.unmount();
    dom = null;
  });

  it('draws badge, fixed line, title, summary and notices in order, only while the toolkit is on', () => {
    dom = installDom();
    dom.mount(<LaneBadge subject={{ visaStatus: '永住者' }} language="ne" enabled={false} />);
    expect(dom.document.querySelector('.tenvo-lane-badge')).toBeNull();
    dom.unmount();
    dom = installDom();
    dom.mount(<LaneBadge subject={classifyLane({ visaStatus: 'ssw1', residesInJapan: true })} language="ne" enabled={false} force />);
    const lines = [...dom.document.querySelectorAll('.tenvo-lane-badge > *')].map((node) => node.textContent);
    expect(lines.slice(0, 4)).toEqual([texts.LANE_TEXTS.B.badge.ne, texts.NO_SCREENING_LINE.ne, texts.LANE_TEXTS.B.title.ne, texts.LANE_TEXTS.B.summary.ne]);
    expect(dom.document.querySelectorAll('.tenvo-lane-badge__notices li')).toHaveLength(2);
  });
});
