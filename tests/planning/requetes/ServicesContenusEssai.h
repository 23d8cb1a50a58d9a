// Test doubles of the subject and programme-content services of a planning base: every call is recorded (its name
// and its arguments as text), a call raises while `Lever` holds a message, and the batches answer an error result
// while `Echouer` is set. The subject `Creer` writes a subject article; with `Reel` set, `ModifierNoOrdre` and
// `SupprimerTableau` change the contents table. `Inscrire` puts both services in the base's proxy list, `Desinscrire`
// takes them out.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "Librairies/LibrairiesKorvo/ObjetInterfacable.h"
#include "ServicesInscritsEssai.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_Matiere.h"
#include "planning/schema/TableZK_ProgrammeContenu.h"
#include "serialisation/Erreur.h"

namespace korvo::tests {

class TServicesContenusEssai : public TObjetInterfacable,
                               public virtual IServiceMatiere,
                               public virtual IServiceProgrammeContenu {
  KORVO_CLASSE(TServicesContenusEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IServiceMatiere, IServiceProgrammeContenu)
 public:
  explicit TServicesContenusEssai(TBaseXiZK& ABase) : TObjetInterfacable(false), FBase(ABase) {}
  ~TServicesContenusEssai() override { Desinscrire(); }

  void Inscrire() {
    FInscription.Inscrire(FBase, static_cast<IServiceMatiere*>(this),
                          {IServiceMatiere::IID, IServiceProgrammeContenu::IID});
  }
  void Desinscrire() { FInscription.Desinscrire(); }

  std::vector<std::string> Appels;
  std::string Lever;     // raise this message when not empty
  bool Echouer = false;  // the batch result reports a failure
  bool Reel = false;     // the content operations change the table

  void Creer(const std::string& ACode, const std::string& ALibelle, TColor ACouleur, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    Appel("Creer " + ACode + " " + ALibelle + " " + std::to_string(ACouleur));
    TypeMatiere m;
    m.CodeMatiere = ACode;
    m.Libelle = ALibelle;
    m.CouleurMatiere = ACouleur;
    ANumeroCree = FBase.XiMatiere->CreerArticle(m);
  }
  void ModifierChampsImportation(uint32_t M, const std::string& ACode, const std::string& ALibelle,
                                 const std::string& ALibelleLong, int32_t AMaxJour, int32_t AMaxHebdo,
                                 const std::string& AIdentifiant) override {
    Appel("ModifierChampsImportation", M,
          ACode + " " + ALibelle + " " + ALibelleLong + " " + std::to_string(AMaxJour) + " " +
              std::to_string(AMaxHebdo) + " " + AIdentifiant);
  }
  void ModifierCode(uint32_t M, const std::string& V) override { Appel("ModifierCode", M, V); }
  void ModifierLibelle(uint32_t M, const std::string& V) override { Appel("ModifierLibelle", M, V); }
  void ModifierNomComplet(uint32_t M, const std::string& V) override { Appel("ModifierNomComplet", M, V); }
  void ModifierIdentifiant(uint32_t M, const std::string& V) override { Appel("ModifierIdentifiant", M, V); }
  void ModifierCoeff(uint32_t M, uint32_t V) override { Appel("ModifierCoeff", M, std::to_string(V)); }
  TRef<IResultat> ModifierMHJDuTableau(const std::vector<uint32_t>&, int32_t, TypeOptionOperationTableau) override {
    return Lot("ModifierMHJDuTableau");
  }
  TRef<IResultat> ModifierMHHDuTableau(const std::vector<uint32_t>&, int32_t, TypeOptionOperationTableau) override {
    return Lot("ModifierMHHDuTableau");
  }
  void ModifierMaxHeuresJour(uint32_t M, int32_t V) override { Appel("ModifierMaxHeuresJour", M, std::to_string(V)); }
  void ModifierMaxHeuresHebdo(uint32_t M, int32_t V) override { Appel("ModifierMaxHeuresHebdo", M, std::to_string(V)); }
  void ModifierCouleur(uint32_t M, TColor V) override { Appel("ModifierCouleur", M, std::to_string(V)); }
  TRef<IResultat> ModifierCouleurTableau(const std::vector<uint32_t>&, TColor, TypeOptionOperationTableau) override {
    return Lot("ModifierCouleurTableau");
  }
  void ModifierPublication(uint32_t M, bool V) override { Appel("ModifierPublication", M, std::to_string(V)); }
  TRef<IResultat> ModifierPublicationTableau(const std::vector<uint32_t>&, bool, TypeOptionOperationTableau) override {
    return Lot("ModifierPublicationTableau");
  }
  void ModifierNonImprimable(uint32_t M, bool V) override { Appel("ModifierNonImprimable", M, std::to_string(V)); }
  void ModifierProprio(uint32_t M, uint32_t V) override { Appel("ModifierProprio", M, std::to_string(V)); }
  TRef<IResultat> ModifierProprioTableau(const std::vector<uint32_t>&, uint32_t, TypeOptionOperationTableau) override {
    return Lot("ModifierProprioTableau");
  }
  TRef<IResultat> EffacerIdentifiantTableau(const std::vector<uint32_t>&, TypeOptionOperationTableau) override {
    return Lot("EffacerIdentifiantTableau");
  }
  TRef<IResultat> Supprimer(uint32_t M) override {
    Appel("Supprimer", M, {});
    return nullptr;
  }

  void Creer(uint32_t AProgramme, const std::string& ANom, uint32_t& ANumeroCree) override {
    ANumeroCree = 0;
    Appel("Creer contenu", AProgramme, ANom);
  }
  void CreerXNouveaux(uint32_t AProgramme, uint32_t ANombre, const std::string& ATexte,
                      std::vector<uint32_t>& ANumerosCrees) override {
    ANumerosCrees.clear();
    Appel("CreerXNouveaux", AProgramme, std::to_string(ANombre) + " " + ATexte);
  }
  TRef<IResultat> DupliquerTableau(const std::vector<uint32_t>&, std::vector<uint32_t>& ACopies,
                                   TypeOptionOperationTableau) override {
    ACopies.clear();
    Appel("DupliquerTableau");
    return nullptr;
  }
  void ModifierNom(uint32_t C, const std::string& V) override { Appel("ModifierNom contenu", C, V); }
  void ModifierDescription(uint32_t C, const std::string& V) override { Appel("ModifierDescription", C, V); }
  void ModifierNbSeance(uint32_t C, int32_t V) override { Appel("ModifierNbSeance", C, std::to_string(V)); }
  void ModifierNoOrdre(uint32_t AContenu, int32_t ANoOrdre, bool AAvecInversion) override {
    Appel("ModifierNoOrdre", AContenu, std::to_string(ANoOrdre) + (AAvecInversion ? " inversion" : ""));
    if (!Reel) return;
    TypeProgrammeContenu c = *FBase.XiProgrammeContenu->Contenu(AContenu);
    c.NoOrdre = ANoOrdre;
    FBase.XiProgrammeContenu->ModifierArticle(AContenu, c);
  }
  // Both services' batch deletion (the same signature): the contents when Reel is set.
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>& AContenus,
                                   TypeOptionOperationTableau AOption) override {
    std::string texte = "SupprimerTableau";
    for (uint32_t c : AContenus) texte += " " + std::to_string(c);
    Appel(texte + " option " + std::to_string(AOption));
    if (Reel)
      for (uint32_t c : AContenus) FBase.XiProgrammeContenu->Supprimer(c);
    return Echouer ? TRef<IResultat>(korvo::CreerRef<TErreur>("échec")) : TRef<IResultat>();
  }

 private:
  TRef<IResultat> Lot(const std::string& ANom) {
    Appel(ANom);
    return Echouer ? TRef<IResultat>(korvo::CreerRef<TErreur>("échec")) : TRef<IResultat>();
  }
  void Appel(const std::string& ATexte) {
    Appels.push_back(ATexte);
    if (!Lever.empty()) throw std::runtime_error(Lever);
  }
  void Appel(const char* ANom, uint32_t AMatiere, const std::string& AValeur) {
    Appel(std::string(ANom) + " " + std::to_string(AMatiere) + " " + AValeur);
  }

  TBaseXiZK& FBase;
  TServicesInscritsEssai FInscription;
};

}  // namespace korvo::tests
