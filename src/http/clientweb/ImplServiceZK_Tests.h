// TServiceTests: the tests service of a served planning base, created beside the data-entry service. A run is one
// user operation on the base: the base's verification with the overlap report, then the whole-base check with its
// overlap repair, in one transaction: committed after a repair (so that it reaches the base file), rolled back
// otherwise (a detecting run leaves the base as it was). Consultation profiles are refused; a repair is admitted only
// for an administrator of the data server. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "http/clientweb/ServiceZK_Tests.h"
#include "planning/services/ServiceZK.h"

namespace korvo {

class TServiceTests : public TServiceZK, public virtual IServiceTests {
  KORVO_CLASSE(TServiceTests, TServiceZK)
  KORVO_INTERFACES(TServiceZK, IServiceTests)
 public:
  // `source`: the user base that tells the data server's administrators (nil: the registered one, if any).
  TServiceTests(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiZK* ABaseZK,
                TRef<ISourceUtilisateurs> ASource = {});

  // A genre outside the three raises TResultatBaseContexteIncorrect before anything is read or changed; a GA_Consult
  // user, or a repair asked by a user who does not administer the data server, TResultatBaseDroitsInsuffisants.
  void VerifierBase(TypeGenreVerification AGenreVerification, std::vector<uint32_t>& ATableauCoursRepares,
                    bool& AResult) override;

  // The option flags of the base's verification for the genre: 9 with repair, else 8, plus 2 when the run stops at
  // the first defect.
  static uint8_t OptionsVerification(TypeGenreVerification AGenre);

 protected:
  void DefinirProxies() override;

 private:
  TRef<ISourceUtilisateurs> FSource;
};

}  // namespace korvo
