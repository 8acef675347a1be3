import { useShell } from '../shellContext';
import { shellText } from '../shellMessages';
import { Placeholder } from './Placeholder';

export default function DriverFeed() {
  const { lang, state } = useShell();
  return (
    <Placeholder title={shellText(lang, 'titleJobs')} testId="screen-jobs">
      {state.jobSearch && <p data-testid="job-search">{shellText(lang, 'searchFor', { q: state.jobSearch })}</p>}
    </Placeholder>
  );
}
