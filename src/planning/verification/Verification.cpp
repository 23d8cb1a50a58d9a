#include "planning/verification/Verification.h"

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "bases/Bases.h"
#include "bases/RapportVerification.h"
#include "planning/verification/CorrecteurArticle.h"
#include "planning/verification/FabriqueVerificationZK.h"

namespace korvo {

void InitialiserVerification() {
  UneSeuleFois([] {
    InitialiserBases();
    InitialiserRapportVerification();
    RegistrerInterface<ICorrecteurArticle>();
  });
  EnregistrerFabriqueVerificationBaseServie();
}

}  // namespace korvo
