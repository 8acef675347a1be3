import { describe, expect, it } from 'vitest';
import { normalizeWorkshop, readWorkshop, workshopPrice } from '../workshopRecord';

describe('normalizeWorkshop', () => {
  it('trims, defaults and bounds every field', () => {
    const record = normalizeWorkshop({
      title: '  Shaken  ',
      companyName: ' Acme Motors ',
      vehicleClasses: ['heavy_truck_10t', '', '  ', 7, null],
      languages: [' ', ''],
      basePriceYen: 12_345.6,
      phone: ' 03-0000-0000 ',
      images: ['a.png', '', 'b.png', 'c', 'd', 'e', 'f', 'g', 'h', 'i'],
      serviceMenu: [
        { name: ' ', priceYen: 100 },
        { name: 'x'.repeat(130), priceYen: -5, duration: 'd'.repeat(70) },
        ...Array.from({ length: 11 }, (_, i) => ({ name: `Item ${i}`, priceYen: String(1000 + i) })),
      ],
    });
    expect(record).toMatchObject({
      title: 'Shaken',
      shopName: 'Acme Motors',
      serviceCategory: 'shaken',
      certificationType: 'general_service',
      vehicleClasses: ['heavy_truck_10t', '7'],
      languages: ['JP'],
      basePriceYen: 12_346,
      phone: '03-0000-0000',
      phoneMode: 'public',
      image: 'a.png',
      images: ['a.png', 'b.png', 'c', 'd', 'e', 'f', 'g', 'h'],
    });
    // A blank name goes first, then the list is cut to ten.
    expect(record.serviceMenu).toHaveLength(10);
    expect(record.serviceMenu[0]).toEqual({ name: 'x'.repeat(120), priceYen: 0, duration: 'd'.repeat(60) });
    expect(record.serviceMenu[9]).toEqual({ name: 'Item 8', priceYen: 1008, duration: '' });
  });

  it.each([
    [{ basePriceYen: -1 }, 0],
    [{ basePriceYen: 'abc' }, 0],
    [{ basePriceYen: '4980' }, 4980],
    [{ basePriceYen: Infinity }, 0],
  ])('base price of %j is %d', (input, yen) => {
    expect(normalizeWorkshop(input).basePriceYen).toBe(yen);
  });

  it('keeps an explicit image and the shop name over the company name; survives junk', () => {
    expect(normalizeWorkshop({ image: 'main.png', images: ['x.png'], shopName: 'Bay 2', companyName: 'Acme' })).toMatchObject({ image: 'main.png', shopName: 'Bay 2' });
    expect(normalizeWorkshop('junk').languages).toEqual(['JP']);
  });

  it('reads server records, dropping those without an id', () => {
    expect(readWorkshop({ title: 'no id' })).toBeNull();
    expect(readWorkshop([])).toBeNull();
    expect(readWorkshop({ id: 7, authorId: 'u1', verification: { status: 'verified' }, deletedAt: '2026-01-01' })).toMatchObject({ id: '7', authorId: 'u1', verified: true, deleted: true });
  });
});

describe('workshopPrice', () => {
  it.each([
    ['base price first', { basePriceYen: 38_500.4, priceDisplay: '¥1,000', serviceMenu: [{ priceYen: 500 }] }, 38_500],
    ['a display price with a wave dash', { basePriceYen: 0, priceDisplay: '¥12,800〜' }, 12_800],
    ['full-width digits', { priceDisplay: '１２，８００円' }, 12_800],
    ['an estimate on request', { priceDisplay: 'お見積り' }, 0],
    ['too few digits in the text, then the cheapest menu item', { priceDisplay: '¥50', serviceMenu: [{ priceYen: 9_900 }, { priceYen: 0 }, { priceYen: 4_980 }] }, 4_980],
    ['an eight-digit run is not a price', { priceDisplay: 'tel 12345678' }, 0],
    ['nothing known', {}, 0],
  ])('%s', (_name, record, yen) => {
    expect(workshopPrice(record)).toBe(yen);
  });
});
