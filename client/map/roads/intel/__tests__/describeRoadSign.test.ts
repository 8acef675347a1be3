import { describe, expect, it } from 'vitest';
import { INTERFACE_LANGUAGES } from '../../../../core/i18n/languages';
import { describeRoadSign } from '../describeRoadSign';

describe('describeRoadSign', () => {
  it.each([
    [{ kind: 'stop' }, '規制標識 330 · 一時停止', 'Complete Stop (止まれ · STOP)', 'danger'],
    [{ kind: 'give_way' }, '規制標識 329 · 徐行', 'Slow Down / Yield (徐行)', 'caution'],
    [{ kind: 'maxspeed', value: 60 }, '規制標識 323 · 最高速度 60km/h', 'Speed Limit 60 km/h (最高速度)', 'info'],
    [{ kind: 'maxspeed', value: null }, '規制標識 323 · 最高速度 40km/h', 'Speed Limit 40 km/h (最高速度)', 'info'],
    [{ kind: 'level_crossing' }, '警戒標識 207 · 踏切あり', 'Railway Crossing Ahead (踏切 · Mandatory Stop)', 'danger'],
    [{ kind: 'school_zone' }, '警戒標識 208 · 学校・幼稚園・保育所等あり', 'School Zone (スクールゾーン · Watch for Children)', 'caution'],
    [{ kind: 'crosswalk' }, '指示標識 407-A · 横断歩道', 'Pedestrian Crosswalk (横断歩道 · Pedestrians First)', 'caution'],
    [{ kind: 'no_entry' }, '規制標識 303 · 車両進入禁止', 'No Entry for Vehicles (車両進入禁止)', 'danger'],
    [{ kind: 'speed_camera' }, '自動速度違反取締装置 · オービス', 'Speed Enforcement Camera (オービス · ORBIS)', 'caution'],
    [{ kind: 'traffic_signal', roadName: '青山通り' }, '交通信号機 · 青山通り', 'Signalized Intersection (青山通り)', 'info'],
    [{ kind: 'traffic_signal' }, '交通信号機 · 交差点', 'Traffic Signal Intersection (信号機)', 'info'],
    [{ kind: 'maxheight', value: 3.5 }, '規制標識 318 · 高さ制限', 'Height Limit 3.5 m (高さ制限)', 'danger'],
  ] as const)('%j', (sign, code, title, severity) => {
    const card = describeRoadSign(sign, 'en');
    expect({ code: card.code, title: card.title, severity: card.severity }).toEqual({ code, title, severity });
    expect(card.voice).toBe(`${card.title}. ${card.rule}`);
  });

  it('has a title and a rule in every interface language', () => {
    for (const lang of INTERFACE_LANGUAGES) {
      const card = describeRoadSign({ kind: 'maxspeed', value: 50 }, lang);
      expect(card.title).toContain('50');
      expect(card.rule.length).toBeGreaterThan(5);
    }
    expect(describeRoadSign({ kind: 'stop' }, 'ja').title).toBe('一時停止（止まれ）');
  });
});
