// Test fixtures of the commit path: a transactional base of counter blocks with a parameter block, doubles of
// the event journals and of the broadcasting interlocutor, and an append that fails on request.
#pragma once

#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

#include "BaseEssai.h"
#include "JournauxEssai.h"
#include "TablesEssai.h"
#include "bases/NetBaseTrans.h"
#include "bases/NetParametresBase.h"
#include "bases/moteur/CommandeNotification.h"
#include "serialisation/BinaryFormatter.h"

namespace korvo::tests {

class TBaseXiVide : public TBaseXi {
  KORVO_CLASSE(TBaseXiVide, TBaseXi)
 public:
  TBaseXiVide() : TBaseXi("Essai") {}

 protected:
  void CreerTables() override {}
};

// Two values set through the usual setter.
class TParametresEssai : public TParametresBase {
  KORVO_CLASSE(TParametresEssai, TParametresBase)
 public:
  int32_t Duree() const { return FDuree; }
  const std::string& Titre() const { return FTitre; }
  void SetDuree(int32_t v) { Modifier<TParametreInteger>(FDuree, v, "Duree"); }
  void SetTitre(const std::string& v) { Modifier<TParametreString>(FTitre, v, "Titre"); }

  void SerialiserElements(IFormatter* f, TypeClasseFormatSerialisation) override {
    f->EcrireLongInt(FDuree);
    f->EcrireString(FTitre);
  }
  void DeserialiserElements(IFormatter* f, TypeClasseFormatSerialisation) override {
    f->LireLongInt(FDuree);
    f->LireString(FTitre);
  }
  void Appliquer(TypeOperation, const TDictionnaireParametres& parametres) override {
    parametres.TryGetInteger("Duree", FDuree);
    parametres.TryGetString("Titre", FTitre);
  }

 private:
  int32_t FDuree = 55;
  std::string FTitre = "Lycée";
};

// Counter blocks "UN" and "DEUX", the "PARAMBASE" block with the parameter block "HORAIRES" and the
// "NOTIFICATIONS" block. Failures of the append can be queued.
// Outlive the stored base's blocks (a base class is destroyed after the derived parts).
struct TDonneesMemoireEssai {
  std::unique_ptr<TBaseXiVide> BaseXi{korvo::Creer<TBaseXiVide>()};
  TProprio<TParametresEssai> Parametres = korvo::CreerProprio<TParametresEssai>();
};

class TBaseTransEssai : private TDonneesMemoireEssai, public TNetBaseTrans {
 public:
  enum class Panne { Aucune, Fichier, Commande, Inattendue };

  TBaseTransEssai() {
    DeclarerMetaInfoClasse<TCommandeAjout>();
    Un = CreerNetDonnee<TNetCompteur>("UN");
    Deux = CreerNetDonnee<TNetCompteur>("DEUX");
    ParamBase = CreerNetDonnee<TNetDonneeParametresBase>();
    Notifications = CreerNetDonnee<TNetDonneeNotification>();
    GetFichier()->RetirerNetDonnee(ParamBase);
    GetFichier()->RetirerNetDonnee(Notifications);
    AttacherBaseXi(BaseXi.get());
    Parametres->SetPublisher(&BaseXi->Publisher());
    ParamBase->AjouterNetParametresBase(korvo::Creer<TNetParametresBase>(this, Parametres.get(), "HORAIRES").release());
  }
  ~TBaseTransEssai() override { Fermer(); }
  void Reinitialiser() override {
    Un->Valeurs.clear();
    Deux->Valeurs.clear();
  }
  // Applies the value and records it as an article change would be.
  void Ajouter(TNetCompteur* compteur, int32_t valeur) {
    TCommandeAjout commande(compteur, valeur);
    if (TRef<IResultat> erreur = compteur->AppliquerCommande(&commande); erreur && erreur->EstErreur())
      throw std::runtime_error("test command not applied");
    if (EstClientServeur() && DoitEnregistrerCommandes() && EstDiffusionActive()) EnregistrerCommande(&commande, false);
  }

  using TDonneesMemoireEssai::BaseXi;
  using TDonneesMemoireEssai::Parametres;
  TNetCompteur* Un;
  TNetCompteur* Deux;
  TNetDonneeParametresBase* ParamBase;
  TNetDonneeNotification* Notifications;
  std::deque<Panne> Pannes;
  int32_t Ajouts = 0;
  int32_t Reouvertures = 0;

 protected:
  void AjouterCommandesFichier(const std::vector<TypeCommandeSerialisee>& commandes) override {
    ++Ajouts;
    Panne panne = Pannes.empty() ? Panne::Aucune : Pannes.front();
    if (!Pannes.empty()) Pannes.pop_front();
    switch (panne) {
      case Panne::Fichier:
        LeverErreurNet<EExceptionEcritureFichier>("disque plein");
      case Panne::Commande:
        LeverErreurNet<EExceptionEcritureCommande>("commande");
      case Panne::Inattendue:
        throw std::runtime_error("imprévu");
      case Panne::Aucune:
        break;
    }
    TNetBaseTrans::AjouterCommandesFichier(commandes);
  }
  void ReouvrirFichier() override {
    ++Reouvertures;
    TNetBaseTrans::ReouvrirFichier();
  }
};

using tests::TEvenementJournal;
using tests::TJournauxEssai;

// Kind 1: keeps each order in its written request form.
class TInterlocuteurEssai : public TObjetInterfacable,
                            public virtual IInterlocuteur,
                            public virtual IGestionnaireInterlocuteurs {
  KORVO_CLASSE(TInterlocuteurEssai, TObjetInterfacable)
  KORVO_INTERFACES(TObjetInterfacable, IInterlocuteur, IGestionnaireInterlocuteurs)
 public:
  TInterlocuteurEssai() : TObjetInterfacable(false) {}
  TRef<IInterlocuteur> GetInterlocuteur(int32_t genre) override {
    return genre == kInterlocuteurDiffusionTCP ? TRef<IInterlocuteur>(this) : nullptr;
  }
  void Envoyer(TOrdreReseau* ordre, bool asynchrone, int32_t autorisations) override {
    TBinaryFormatter f(&TEncodage::UTF8(), true, nullptr);
    f.EcrireObjet(ordre, TFSModeRequete::Format());
    auto* flux = static_cast<TMemoryStream*>(f.GetFlux());
    Envois.push_back(flux->Bytes());
    Asynchrones.push_back(asynchrone);
    Autorisations = autorisations;
  }
  std::vector<std::vector<uint8_t>> Envois;
  std::vector<bool> Asynchrones;
  int32_t Autorisations = 0;
};

// The journals and the broadcast interlocutor of a served base's tests, registered while it lives.
struct TExtensionsServeurEssai {
  TExtensionsServeurEssai() {
    TSingletonDictionnaireExtensions::AjouterExtension(IJournauxEvenements::IID,
                                                       static_cast<IJournauxEvenements*>(Journaux.get()));
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionnaireInterlocuteurs::IID,
                                                       static_cast<IGestionnaireInterlocuteurs*>(Reseau.get()));
  }
  ~TExtensionsServeurEssai() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionnaireInterlocuteurs::IID);
  }
  TExtensionsServeurEssai(const TExtensionsServeurEssai&) = delete;
  TExtensionsServeurEssai& operator=(const TExtensionsServeurEssai&) = delete;
  TProprio<TJournauxEssai> Journaux = korvo::CreerProprio<TJournauxEssai>();
  TProprio<TInterlocuteurEssai> Reseau = korvo::CreerProprio<TInterlocuteurEssai>();
};

// A served base of classes and pupils held by its in-memory base.
class TBaseXiEcole : public TBaseXi {
  KORVO_CLASSE(TBaseXiEcole, TBaseXi)
 public:
  TBaseXiEcole() : TBaseXi("Ecole") {}
  TXiClassesEcole* Classes = nullptr;
  TXiElevesEcole* Eleves = nullptr;

 protected:
  void CreerTables() override {
    Classes = AjouterTable(korvo::Creer<TXiClassesEcole>().release());
    Eleves = AjouterTable(korvo::Creer<TXiElevesEcole>().release());
    Eleves->Classes = Classes;
    Eleves->DeclarerReferencements();
  }
};

struct TMemoireEcole {
  std::unique_ptr<TBaseXiEcole> BaseXi{korvo::Creer<TBaseXiEcole>()};
};

// The tables outlive their stored adapters.
class TBaseEcoleTrans : private TMemoireEcole, public TNetBaseTrans {
 public:
  TBaseEcoleTrans() {
    AttacherBaseXi(BaseXi.get());
    NetClasses = InscrireTable<TNetClasses>(BaseXi->Classes, {}, "CLASSE");
    NetEleves = InscrireTable<TNetEleves>(BaseXi->Eleves, {}, "ELEVE");
    NetEleves->Classes = BaseXi->Classes;
  }
  ~TBaseEcoleTrans() override {
    Fermer();
    LibererNetDonnees();
  }
  void Reinitialiser() override {
    BaseXi->Eleves->Vider();
    BaseXi->Classes->Vider();
  }
  using TMemoireEcole::BaseXi;
  TNetClasses* NetClasses;
  TNetEleves* NetEleves;
};

// Reads a sent order on the receiving base and runs it.
inline void Recevoir(TNetBase& base, const std::vector<uint8_t>& octets, bool avecContexte = true) {
  TMemoryStream flux;
  if (!octets.empty()) flux.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  flux.SetPosition(0);
  TBinaryFormatter f(&TEncodage::UTF8(), false, &flux);
  if (avecContexte) f.SetContexteSerialisation(&base);
  TProprio<TOrdreReseau> ordre(korvo::LireObjet<TOrdreReseau>(&f, TFSModeRequete::Format()));
  if (ordre) ordre->Executer();
}

}  // namespace korvo::tests
