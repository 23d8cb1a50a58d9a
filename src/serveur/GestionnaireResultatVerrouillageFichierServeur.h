// TGestionnaireResultatVerrouillageFichierServeur: the handler of a served base's refused file openings. While the
// base holds its file locked (state 0x4) or has a read-only state to report (0x400), the refusal is treated as usual
// and shown only in the latter; otherwise an opening in exclusive read-write mode is treated without being shown, and
// any other opening raises EExceptionVerrouillageFichier without a result. Main thread only, as the base.
#pragma once

#include "bases/moteur/GestionnaireResultatVerrouillageFichier.h"

namespace korvo {

class TNetBase;

class TGestionnaireResultatVerrouillageFichierServeur : public TCustomGestionnaireResultatVerrouillageFichier {
  KORVO_CLASSE(TGestionnaireResultatVerrouillageFichierServeur, TCustomGestionnaireResultatVerrouillageFichier)
 public:
  // `base` (not owned) is the base whose states decide; nil: none is held.
  explicit TGestionnaireResultatVerrouillageFichierServeur(TNetBase* base, bool silencieux = false)
      : TCustomGestionnaireResultatVerrouillageFichier(silencieux), FBase(base) {}

  [[nodiscard]] TRef<IResultat> Verifier(const std::string& chemin, TypeModeOuvertureFichier mode) override;
  // The same with whether the caller tries the opening again.
  [[nodiscard]] TRef<IResultat> Verifier(const std::string& chemin, TypeModeOuvertureFichier mode, bool reessai);

 protected:
  // Shown as a simple message when asked.
  void Signaler(const std::string& message) override;

 private:
  TNetBase* FBase;
  bool FAfficher = false;
};

}  // namespace korvo
