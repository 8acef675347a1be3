import { act } from 'preact/test-utils';
import { afterEach, describe, expect, it } from 'vitest';
import { installDom } from '../../../core/session/__tests__/dom';
import { createJobFeedStore, type JobFeedStore } from '../jobFeedStore';
import { tenvoJobsApiService } from '../tenvoJobsApiService';
import { useJobFeed } from '../useJobFeed';
import { fakePlatform, job, settle, surroundings } from './fakePlatform';

let dom: ReturnType<typeof installDom> | null = null;
afterEach(() => {
  dom?.unmount();
  dom = null;
});

function Feed({ store }: { store: JobFeedStore }) {
  const { jobs, pendingCount, status } = useJobFeed(store);
  return <p id="feed">{`${status} ${jobs.length} ${pendingCount}`}</p>;
}

describe('useJobFeed', () => {
  it('renders the store as it changes', async () => {
    const platform = fakePlatform('jobs', [job(1), job(2)]);
    const world = surroundings();
    const store = createJobFeedStore({ ...world.deps, jobsApi: tenvoJobsApiService(platform.apiDeps()) });
    dom = installDom();
    dom.mount(<Feed store={store} />);
    const text = () => dom!.document.getElementById('feed')!.textContent;
    expect(text()).toBe('loading 0 0');
    await act(async () => settle());
    expect(text()).toBe('idle 2 0');
    platform.add(job(3));
    await act(async () => store.checkNew());
    expect(text()).toBe('idle 2 1');
    await act(async () => store.showPending());
    expect(text()).toBe('idle 3 0');
  });
});
