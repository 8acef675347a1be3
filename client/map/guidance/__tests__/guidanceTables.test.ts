import { describe, expect, it } from 'vitest';
import { classifyRoad } from '../classifyRoad';
import { distanceLabel, japaneseInstruction, translateJapaneseToUzbek } from '../instructions';
import { laneDirections, markLanes, syntheticLanes } from '../lanes';
import { valhallaManeuver } from '../maneuverTables';
import { checkTurnFeasibility, TURN_PROFILES } from '../turnFeasibility';

describe('Valhalla maneuver types', () => {
  // Numbering from the router's published maneuver list.
  it.each([
    [1, 'depart', 'straight'], [3, 'depart', 'straight'], [4, 'arrive', 'straight'], [6, 'arrive', 'straight'],
    [7, 'new name', 'straight'], [8, 'continue', 'straight'], [9, 'turn', 'slight right'], [10, 'turn', 'right'],
    [11, 'turn', 'sharp right'], [12, 'continue', 'uturn'], [13, 'continue', 'uturn'], [14, 'turn', 'sharp left'],
    [15, 'turn', 'left'], [16, 'turn', 'slight left'], [17, 'on ramp', 'straight'], [18, 'on ramp', 'slight right'],
    [19, 'on ramp', 'slight left'], [20, 'off ramp', 'slight right'], [21, 'off ramp', 'slight left'], [22, 'continue', 'straight'],
    [23, 'fork', 'slight right'], [24, 'fork', 'slight left'], [25, 'merge', 'straight'], [26, 'roundabout', 'straight'],
    [27, 'exit roundabout', 'straight'], [28, 'notification', 'straight'], [30, 'notification', 'straight'],
    [36, 'notification', 'straight'], [37, 'merge', 'slight right'], [38, 'merge', 'slight left'],
    [0, 'turn', 'straight'], [99, 'turn', 'straight'], ['10', 'turn', 'straight'], [null, 'turn', 'straight'],
  ])('type %j → %s %s', (type, maneuverType, modifier) => {
    expect(valhallaManeuver(type)).toEqual({ maneuverType, modifier });
  });
});

describe('classifyRoad', () => {
  it.each([
    ['router toll class', '一般道', '', { toll: true, known: true }, 'expressway', '高速', true],
    ['class information says free', '東名高速道路', 'E1', { toll: false, known: true }, null, null, false],
    ['expressway by name', '東名高速道路', '', {}, 'expressway', 'E1', true],
    ['route code in the ref', '', 'E20', {}, 'expressway', 'E20', true],
    ['metropolitan bay line', '首都高速湾岸線', '', {}, 'expressway', 'B', true],
    ['national road', '国道246号', '', {}, 'national', '246', false],
    ['prefectural road', '主要地方道 57号', '', {}, 'prefectural', '57', false],
    ['named national road', '甲州街道', '', {}, 'national', '20', false],
    ['bare ref, national', '', '1', {}, 'national', '1', false],
    ['bare ref on the prefectural list', '', '318', {}, 'prefectural', '318', false],
    ['bare ref above 507', '', '612', {}, 'prefectural', '612', false],
    ['free bypass', '保土ヶ谷バイパス', '', {}, null, null, false],
    ['route 357 without the bay line', '東京湾岸道路', '357', {}, 'national', '357', false],
    ['a name in Cyrillic', 'улица Ленина', '', {}, null, null, false],
    ['a free road named after a toll road area', '九十九里浜通り', '', {}, null, null, false],
    ['a toll road known only to the table', '第二京阪道路', '', {}, 'expressway', '高速', true],
  ])('%s', (_name, name, ref, flags, kind, code, isToll) => {
    const r = classifyRoad(name, ref, flags);
    expect([r.shield?.kind ?? null, r.shield?.code ?? null, r.isToll]).toEqual([kind, code, isToll]);
    expect(r.colorNorm).toBe(r.isExpressway ? 'green' : 'blue');
  });

  it('shows an official name for placeholders and first keys', () => {
    expect(classifyRoad('', '', {}).roadName).toBe('一般道');
    expect(classifyRoad('現在地の道路', 'E1', {}).roadName).toBe('E1');
    expect(classifyRoad('Continue', '', { toll: true, known: true }).roadName).toBe('高速');
    expect(classifyRoad('甲州街道', '', {}).roadName).toBe('国道20号');
    expect(classifyRoad('東名高速道路', '', {}).roadName).toBe('東名高速道路');
    expect(classifyRoad(42, null).roadName).toBe('一般道');
  });
});

describe('lanes', () => {
  it.each([
    ['right turn, no right lane: the rightmost is forced', [['left'], ['through'], ['through']], 'right', false, null, [false, false, true]],
    ['left turn: left lanes', [['left'], ['left', 'through'], ['right']], 'left', false, null, [true, true, false]],
    ['straight: through lanes', [['left'], ['through'], ['right']], 'straight', false, null, [false, true, false]],
    ['straight fork to the right uses slight right', [['through'], ['through', 'slight_right']], 'straight', true, 'right', [false, true]],
    ['no match going straight: the middle', [['left'], ['left'], ['right']], 'straight', false, null, [false, true, false]],
  ] as const)('%s', (_name, dirs, modifier, forkLike, side, valid) => {
    expect(markLanes(dirs, { modifier, forkLike, side }).map((l) => l.valid)).toEqual(valid);
  });

  it('turns a forced through lane on a fork into the slight direction', () => {
    const lanes = markLanes([['left'], ['through']], { modifier: 'slight right', forkLike: true, side: 'right' });
    expect(lanes[1]).toEqual({ directions: ['slight_right'], valid: true, index: 1 });
  });

  it.each([
    [{ indications: ['Straight', 'Right'] }, ['through', 'right']],
    [{ directions: ['none'] }, ['through']],
    [{ validations: { left: true, through: false } }, ['left']],
    [{ indications: ['uturn'] }, ['reverse']],
    [null, ['through']],
  ])('reads lane %j', (lane, dirs) => {
    expect(laneDirections(lane)).toEqual(dirs);
  });

  it('draws synthetic lanes', () => {
    expect(syntheticLanes({ modifier: 'right' }).map((l) => [l.directions[0], l.valid])).toEqual([['through', false], ['right', true]]);
    expect(syntheticLanes({ modifier: 'left' }, 3).map((l) => l.valid)).toEqual([true, false, false]);
    expect(syntheticLanes({ modifier: 'slight left', forkLike: true }, 3).map((l) => l.directions[0])).toEqual(['through', 'through', 'through']);
    expect(syntheticLanes({ modifier: 'right' }, 5).map((l) => l.valid)).toEqual([false, false, false, false, true]);
  });
});

describe('checkTurnFeasibility', () => {
  const ten = TURN_PROFILES.truck_10t;
  it.each([
    ['10 t U-turn on a city road', ten, { bearingBefore: 0, bearingAfter: 180, roadName: '市道12号', maneuverType: 'turn' }, 'impossible', '⛔ Uターン不可（必要幅20.9m、道路幅約6m）'],
    ['10 t right turn on a city road', ten, { turnAngleDeg: 90, roadName: '市道', maneuverType: 'turn' }, 'tight', '⚠️ 内輪差2.4mに注意'],
    ['trailer right turn in a narrow street', TURN_PROFILES.trailer, { turnAngleDeg: 90, roadName: '区道', maneuverType: 'turn' }, 'tight', /^⚠️ 狭い交差点注意/],
    ['10 t right turn on a national road', ten, { turnAngleDeg: 90, roadName: '国道1号', maneuverType: 'turn' }, 'tight', /^⚠️/],
    ['4 t slight turn', TURN_PROFILES.truck_4t, { turnAngleDeg: 20, roadName: '市道', maneuverType: 'turn' }, 'possible', ''],
    ['a continue step is not checked', ten, { turnAngleDeg: 180, roadName: '市道', maneuverType: 'continue' }, 'possible', ''],
    ['passenger car U-turn on a narrow road', TURN_PROFILES.passenger, { turnAngleDeg: 180, roadName: '市道', maneuverType: 'turn' }, 'tight', 'Uターン：道幅が狭いため注意が必要です'],
    ['no angle or bearings', ten, { roadName: '市道', maneuverType: 'turn' }, 'possible', ''],
  ] as const)('%s', (_name, profile, input, feasibility, warning) => {
    const r = checkTurnFeasibility(profile, input);
    expect(r.feasibility).toBe(feasibility);
    if (typeof warning === 'string') expect(r.warning).toBe(warning);
    else expect(r.warning).toMatch(warning);
  });
});

describe('texts', () => {
  it.each([
    [{ maneuverType: 'depart', modifier: 'straight', roadName: '国道1号' }, '国道1号を出発'],
    [{ maneuverType: 'arrive', modifier: 'straight' }, '目的地に到着しました'],
    [{ maneuverType: 'roundabout', modifier: 'straight', roundaboutExit: 7, roadName: '県道5号' }, 'ロータリー第5出口、県道5号方面へ'],
    [{ maneuverType: 'off ramp', modifier: 'slight left' }, '斜め左方向（左出口）へ進み、ランプを降ります'],
    [{ maneuverType: 'fork', modifier: 'slight right' }, '分岐を斜め右方向（右分岐）'],
    [{ maneuverType: 'continue', modifier: 'straight', roadName: '東名高速道路' }, '東名高速道路を道なりに直進'],
    [{ maneuverType: 'turn', modifier: 'left', roadName: '国道20号' }, '国道20号を左折'],
  ] as const)('%j', (input, ja) => {
    expect(japaneseInstruction(input)).toBe(ja);
  });

  it.each([
    ['目的地に到着しました', 'Manzilga yetib keldingiz'],
    ['300m先、右折です', "O'ngga buriling"],
    ['斜め左方向（左分岐）へ進み、東京IC（有料道路）へ入る', "東京IC pulli yo'liga kiring"],
    ['', ''],
  ])('reads %j in Uzbek', (ja, uz) => {
    expect(translateJapaneseToUzbek(ja)).toBe(uz);
  });

  it.each([[5, ''], [44, '40m'], [95, '100m'], [420, '400m'], [990, '1.0km'], [12345, '12.3km'], [Number.NaN, ''], ['x', '']])('labels %j m as %j', (m, label) => {
    expect(distanceLabel(m)).toBe(label);
  });
});
