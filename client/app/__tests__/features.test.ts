import { beforeAll, describe, expect, it } from 'vitest';
import { PAGE_CONTRACTS, selectPageId } from '../../core/diagnostics/pageContracts';
import { INTERFACE_LANGUAGES } from '../../core/i18n/languages';
import { accountStateRegistry } from '../../core/session/accountState';
import { FEATURES, loadPageContracts, registerFeatures } from '../features';
import { SUB_PAGES } from '../navigation/subPages';

describe('page contract selection over the feature table', () => {
  beforeAll(() => {
    registerFeatures();
    return loadPageContracts();
  });
  it.each([
    [{ langSelected: false }, 'language_select'],
    [{ langSelected: true, userRole: null, authStep: 'register' }, 'register'],
    [{ langSelected: true, userRole: null, authStep: 'forgot_password' }, 'forgot_password'],
    [{ langSelected: true, userRole: null, authStep: 'login' }, 'login'],
    [{ langSelected: true, userRole: null }, 'role_select'],
    [{ langSelected: true, userRole: 'driver', activeTab: 'jobs', showJDMNavigation: true, selectedJob: { id: 1 } }, 'tenvo_map'],
    [{ langSelected: true, userRole: 'driver', activeTab: 'jobs', selectedJob: { id: 1 } }, 'job_detail'],
    [{ langSelected: true, userRole: 'driver', activeTab: 'profile', profileActivePage: 'personalInfo' }, 'edit_profile'],
    [{ langSelected: true, userRole: 'driver', activeTab: 'profile', profileActivePage: 'resumeBuilder' }, 'resume_builder'],
    [{ langSelected: true, userRole: 'company', activeTab: 'profile', profileActivePage: 'company_apps' }, 'applications'],
    [{ langSelected: true, userRole: 'company', activeTab: 'profile', profileActivePage: 'my_ads' }, 'my_ads'],
    [{ langSelected: true, userRole: 'driver', activeTab: 'profile', profileActivePage: 'trash' }, 'profile'],
    [{ langSelected: true, userRole: 'driver', activeTab: 'service' }, 'tenvo_map'],
    [{ langSelected: true, userRole: 'driver', activeTab: 'academy' }, 'academy'],
    [{ langSelected: true, userRole: 'driver', activeTab: 'somewhere' }, 'home'],
    [{ langSelected: true, userRole: 'driver', activeTab: 'home', openOverlays: ['jobDetail'] }, 'job_detail'],
    [{ langSelected: true, userRole: 'driver', activeTab: 'jobs', openOverlays: ['jobDetail', 'tenvoMap'] }, 'tenvo_map'],
  ] as const)('%o → %s', (context, page) => {
    expect(selectPageId(context)).toBe(page);
  });
});


describe('the feature table', () => {
  beforeAll(() => {
    registerFeatures();
    return loadPageContracts();
  });

  it('registers each manifest\'s page contracts once, complete in seven languages', async () => {
    const lists = await Promise.all(FEATURES.map(async (feature) => (feature.pageContracts ? (await feature.pageContracts()).default : [])));
    const ids = lists.flat().map((contract) => contract.id);
    expect(new Set(ids).size).toBe(ids.length);
    for (const id of ids) {
      const contract = PAGE_CONTRACTS[id]!;
      for (const text of [contract.title, contract.goal, ...contract.buttons.map((button) => button.intent)]) {
        expect(Object.keys(text).sort(), id).toEqual([...INTERFACE_LANGUAGES].sort());
      }
    }
    registerFeatures();
    expect(accountStateRegistry.entries().filter((entry) => entry.owner === 'listings')).toHaveLength(1);
  });

  it('gives every overlay, tab, profile page and alias one owner', () => {
    const overlays = FEATURES.flatMap((feature) => (feature.overlays ?? []).map((overlay) => overlay.id));
    expect(new Set(overlays).size).toBe(overlays.length);
    const tabs = FEATURES.flatMap((feature) => Object.keys(feature.tabs ?? {}));
    expect(new Set(tabs).size).toBe(tabs.length);
    const names = FEATURES.flatMap((feature) => (feature.subPages ?? []).flatMap((page) => [page.name, ...(page.aliases ?? [])]));
    expect(new Set(names).size).toBe(names.length);
    for (const name of names) expect(SUB_PAGES.canonical(name), name).not.toBeNull();
  });
});
