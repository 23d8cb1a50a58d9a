// TServiceMatiere: the subject service. A new subject is incompatible with itself (but for the room-booking and
// the subject-to-be-chosen pseudo-subjects); a subject no course or booking history refers to is deleted with what
// depends on it, all or nothing. Operations entered from the network need the profile's subject rights.
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "planning/entites/ServicesEntites.h"
#include "planning/schema/I_ServicesCours.h"

namespace korvo {

struct TypeMatiere;

class TServiceMatiere : public TServiceEntite, public virtual IServiceMatiere {
  KORVO_CLASSE(TServiceMatiere, TServiceEntite)
  KORVO_INTERFACES(TServiceEntite, IServiceMatiere)
 public:
  using TServiceEntite::TServiceEntite;

  // The most characters a code and a label keep.
  static constexpr int32_t kTailleCode = 16;
  static constexpr int32_t kTailleLibelle = 30;

  void Creer(const std::string& ACode, const std::string& ALibelle, TColor ACouleur, uint32_t& ANumeroCree) override;
  void ModifierChampsImportation(uint32_t ANumeroMatiere, const std::string& ACode, const std::string& ALibelle,
                                 const std::string& ALibelleLong, int32_t AMaxHeuresJour, int32_t AMaxHeuresHebdo,
                                 const std::string& AIdentifiant) override;
  void ModifierCode(uint32_t ANumeroMatiere, const std::string& ACode) override;
  void ModifierLibelle(uint32_t ANumeroMatiere, const std::string& ALibelle) override;
  void ModifierNomComplet(uint32_t ANumeroMatiere, const std::string& ANomComplet) override;
  void ModifierIdentifiant(uint32_t ANumeroMatiere, const std::string& AIdentifiant) override;
  void ModifierCoeff(uint32_t ANumeroMatiere, uint32_t ACoeff) override;
  [[nodiscard]] TRef<IResultat> ModifierMHJDuTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                     int32_t AMaxHeuresJour,
                                                     TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> ModifierMHHDuTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                     int32_t AMaxHeuresHebdo,
                                                     TypeOptionOperationTableau AOption) override;
  void ModifierMaxHeuresJour(uint32_t ANumeroMatiere, int32_t AMaxHeuresJour) override;
  void ModifierMaxHeuresHebdo(uint32_t ANumeroMatiere, int32_t AMaxHeuresHebdo) override;
  void ModifierCouleur(uint32_t ANumeroMatiere, TColor ACouleur) override;
  [[nodiscard]] TRef<IResultat> ModifierCouleurTableau(const std::vector<uint32_t>& ATableauMatieres, TColor ACouleur,
                                                       TypeOptionOperationTableau AOption) override;
  void ModifierPublication(uint32_t ANumeroMatiere, bool AEstPublie) override;
  [[nodiscard]] TRef<IResultat> ModifierPublicationTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                           bool AEstPublie,
                                                           TypeOptionOperationTableau AOption) override;
  void ModifierNonImprimable(uint32_t ANumeroMatiere, bool ANonImprimable) override;
  void ModifierProprio(uint32_t ANumeroMatiere, uint32_t ANumeroCopieUtilisateur) override;
  [[nodiscard]] TRef<IResultat> ModifierProprioTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                       uint32_t ANumeroCopieUtilisateur,
                                                       TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> EffacerIdentifiantTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                          TypeOptionOperationTableau AOption) override;
  [[nodiscard]] TRef<IResultat> Supprimer(uint32_t ANumeroMatiere) override;
  [[nodiscard]] TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                 TypeOptionOperationTableau AOption) override;

 protected:
  void DefinirProxies() override;

 private:
  // Right, modification check, read, AChanger on the record, write (when AChanger answers true).
  template <class F>
  void Modifier(uint32_t ANumeroMatiere, F&& AChanger);
  // TResultatBaseModificationElementImpossible outside 0 to the base's places per day (per week).
  void VerifierMaxHeuresJour(int32_t AMaxHeuresJour) const;
  void VerifierMaxHeuresHebdo(int32_t AMaxHeuresHebdo) const;
  // TResultatBaseIdentifiantDejaAffecte when a subject other than AAutoriser holds the non-empty identifier.
  void VerifierIdentifiantLibre(const std::string& AIdentifiant, uint32_t AAutoriser) const;
  template <class F>
  [[nodiscard]] TRef<IResultat> ModifierTableau(const std::vector<uint32_t>& ATableauMatieres,
                                                TypeOptionOperationTableau AOption, F&& AModifier);
  void SupprimerDependances(uint32_t ANumeroMatiere);
};

}  // namespace korvo
