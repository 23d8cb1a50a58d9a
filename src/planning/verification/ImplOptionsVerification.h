// TImplOptionsVerification: the options of one verification run (option set, interruption flag, named reports);
// CreerOptionsVerification builds them. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Librairies/LibrairiesKorvo/ChainesRessources.h"
#include "Librairies/LibrairiesKorvo/Exceptions.h"
#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "bases/RapportVerification.h"

namespace korvo {

// The option set of a run.
inline constexpr uint8_t OV_Reparer = 1;
inline constexpr uint8_t OV_ArreterPremiereErreur = 2;
// Automatic, after-reading and report runs; no check reads it.
inline constexpr uint8_t OV_Automatique = 4;
inline constexpr uint8_t OV_Complete = 8;
inline constexpr uint8_t OV_AvecRapports = 16;

KORVO_RS(ImplOptionsVerification, Doublon, "Doublons non autorisés : %s");
KORVO_RS(ImplOptionsVerification, Introuvable, "Elément non trouvé : %s");

// A name entered twice in a dictionary of the verifiers; a name looked up and absent.
KORVO_EXCEPTION(EDoublonVerification, Exception);
KORVO_EXCEPTION(EElementVerificationInexistant, Exception);

// Freed with its last counted reference.
class TImplOptionsVerification : public TObjetInterfacable, public virtual IOptionsVerificationRapports {
  KORVO_CLASSE(TImplOptionsVerification, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IOptionsVerificationRapports, IOptionsVerification)
 public:
  // With reports, OV_AvecRapports is added and each report is entered under its name (a duplicate raises
  // EDoublonVerification).
  TImplOptionsVerification(uint8_t options, std::vector<TRef<TRapportVerification>> rapports);

  uint8_t GetOptions() override { return FOptions; }
  bool GetInterrompu() override { return FInterrompu; }
  void SetInterrompu(bool interrompu) override { FInterrompu = interrompu; }
  std::vector<TRef<TRapportVerification>> GetRapports() override { return FRapports; }
  TRapportVerification* GetRapport(std::string_view nom) override;

  bool Contient(uint8_t option) const { return (FOptions & option) != 0; }

 private:
  uint8_t FOptions;
  bool FInterrompu = false;
  std::vector<TRef<TRapportVerification>> FRapports;
  std::unique_ptr<std::map<std::string, TRapportVerification*, std::less<>>> FDictionnaire;
};

[[nodiscard]] TRef<IOptionsVerificationRapports> CreerOptionsVerification(
    uint8_t options, std::vector<TRef<TRapportVerification>> rapports = {});

}  // namespace korvo
