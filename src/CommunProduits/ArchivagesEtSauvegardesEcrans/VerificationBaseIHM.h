// The verification of the displayed planning base: the tests service's whole-base check with its kind, under a wait
// window, with the recording of the last course operations switched off; in a base managed by students the check
// (or, with repair, the conformity window) of the students shared between groups. The tests service is given as a
// verifier (the main window passes the base's IServiceTests), so that this library stands under the web-client one.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"

namespace korvo {

class TBaseXiZK;

KORVO_RS(VerificationBaseIHM, Verification, "Vérification de la base en cours");
KORVO_RS(VerificationBaseIHM, DefautsDetectes, "Des défauts ont été détectés !");
KORVO_RS(VerificationBaseIHM, Reparer, "Voulez-vous réparer la base ?");
KORVO_RS(VerificationBaseIHM, AucunDefaut, "Aucun défaut n'a été détecté !");

// The kinds of the tests service, in its order.
enum TypeGenreVerificationIHM : uint8_t { GV_AvecReparation = 0, GV_AvecExtraction = 1, GV_AvecArret = 2 };

// The tests service's VerifierBase: kind, the repaired courses, whether defects were found.
using TVerificateurBaseIHM =
    std::function<void(TypeGenreVerificationIHM AGenre, std::vector<uint32_t>& ACoursRepares, bool& AResultat)>;

// True when defects were found (or repaired). An exception of the verifier counts as no defect for that step (and
// is journaled); the recording of course operations is switched back on and the wait window closed in every case.
bool VerifierBaseAvecPatience(TBaseXiZK& ABase, const TVerificateurBaseIHM& AVerificateur,
                              TypeGenreVerificationIHM AGenre, bool AFenetreAttente,
                              std::vector<uint32_t>& ACoursRepares);
bool VerifierBaseIHM(TBaseXiZK& ABase, const TVerificateurBaseIHM& AVerificateur, TypeGenreVerificationIHM AGenre,
                     bool AFenetreAttente);
// The main window's command: verify; defects found, the question and on Yes the repair and the displayed base saved;
// none, "Aucun défaut n'a été détecté !". Answers whether the base was repaired.
bool VerifierEtReparerBase(TBaseXiZK& ABase, const TVerificateurBaseIHM& AVerificateur);

}  // namespace korvo
