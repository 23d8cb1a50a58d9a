#include "bases/GestionnaireNetBaseAffichee.h"

#include <filesystem>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "bases/AuxGestionnaireNetBaseAffichee.h"
#include "bases/AuxGestionnaireNetBaseAfficheeParDefaut.h"

namespace korvo {

namespace fs = std::filesystem;

TGestionnaireNetBaseAffichee::TGestionnaireNetBaseAffichee(IListeNetBases* liste, int32_t rang, IIHMGestionFichier* ihm)
    : FListeNetBases(liste),
      FRang(rang),
      FVerrouillage(korvo::Creer<TCustomGestionnaireResultatVerrouillageFichier>()),
      FIHMGestionFichier(ihm ? TRef<IIHMGestionFichier>(ihm)
                             : TRef<IIHMGestionFichier>(korvo::CreerRef<TIHMGestionFichierParDefaut>())),
      FIEnregistrerBase(korvo::CreerRef<TAuxEnregistrerBase>()),
      FIEnregistrerSous(korvo::CreerRef<TAuxEnregistrerSous>()),
      FICreerCopieBase(korvo::CreerRef<TAuxCreerCopieBase>(FIHMGestionFichier.get(), nullptr, nullptr)),
      FIGestionFermetureBase(korvo::CreerRef<TAuxGestionFermetureBase>(FIEnregistrerBase.get())),
      FILireBase(korvo::CreerRef<TAuxLireBase>(FVerrouillage.get())),
      FICreerBase(korvo::CreerRef<TAuxCreerBase>()) {}

void TGestionnaireNetBaseAffichee::Echec(const std::string& message, bool silencieux) {
  FDernierMessage = message;
  if (!silencieux && !message.empty() && FIHMGestionFichier) FIHMGestionFichier->AfficherErreur(message, "");
}

namespace {
std::string MessageDe(const std::exception& e) {
  TRef<IResultat> resultat = ResultatDeLException(e);
  return resultat ? resultat->GetTexte() : std::string(e.what());
}
}  // namespace

void TGestionnaireNetBaseAffichee::AjouterFonction(const TGUID& iid, IInterface* fonction) {
  for (auto& [cle, valeur] : FListeFonctions)
    if (cle == iid) {
      valeur = TRef<IInterface>(fonction);
      return;
    }
  FListeFonctions.emplace_back(iid, TRef<IInterface>(fonction));
}

TRef<IInterface> TGestionnaireNetBaseAffichee::Fonction(const TGUID& iid) const {
  for (const auto& [cle, valeur] : FListeFonctions)
    if (cle == iid) return valeur;
  return {};
}

bool TGestionnaireNetBaseAffichee::LireBase(const std::string& chemin, const std::string& nomEnregistrerSous,
                                            TypeOptionLireBase options) {
  FDernierMessage.clear();
  const bool silencieux = (options & OLB_Silencieux) != 0;
  if (!FListeNetBases || !FILireBase) return false;
  FListeNetBases->LibererNetBaseDuRang(FRang);
  try {
    TNetBase* base = FListeNetBases->CreerNetBaseAuRang(FRang);
    if (!base) return false;
    bool lue = false;
    try {
      lue = FILireBase->Lire(base, chemin, options, nomEnregistrerSous, nullptr);
    } catch (const EExceptionAbandonPourRecuperationBackup& e) {
      const std::string sauvegarde = e.Resultat() ? e.Resultat()->GetTexte() : std::string();
      FListeNetBases->LibererNetBaseDuRang(FRang);
      base = FListeNetBases->CreerNetBaseAuRang(FRang);
      if (!base || sauvegarde.empty()) throw;
      lue = FILireBase->Lire(base, sauvegarde, options, nomEnregistrerSous, nullptr);
    }
    if (!lue) FListeNetBases->LibererNetBaseDuRang(FRang);
    return lue;
  } catch (const std::exception& e) {
    FListeNetBases->LibererNetBaseDuRang(FRang);
    Echec(MessageDe(e), silencieux);
    return false;
  }
}

template <class F>
bool TGestionnaireNetBaseAffichee::Etape(bool sansBase, F&& etape) {
  TNetBase* base = NetBase();
  if (!base) return sansBase;
  try {
    return etape(base);
  } catch (const std::exception& e) {
    Echec(e.what(), false);
    return false;
  }
}

bool TGestionnaireNetBaseAffichee::Enregistrer() {
  return Etape(false,
               [this](TNetBase* base) { return FIEnregistrerBase && FIEnregistrerBase->Enregistrer(base, nullptr); });
}

bool TGestionnaireNetBaseAffichee::EnregistrerBaseSous(const std::string& chemin) {
  return Etape(false, [&](TNetBase* base) {
    return FIEnregistrerSous && FIEnregistrerSous->EnregistrerSous(base, {}, false, chemin, nullptr, {});
  });
}

bool TGestionnaireNetBaseAffichee::EnregistrerBaseSousForce(const std::string& chemin) {
  return Etape(false, [&](TNetBase* base) {
    return FIEnregistrerSous && FIEnregistrerSous->EnregistrerSous(base, {}, true, chemin, nullptr, {});
  });
}

bool TGestionnaireNetBaseAffichee::CreerUneCopie(const std::string& chemin) {
  TNetBase* base = NetBase();
  if (!base || !FICreerCopieBase) return false;
  std::string erreur;
  if (FICreerCopieBase->CreerCopie(base, chemin, erreur)) return true;
  Echec(erreur, false);
  return false;
}

void TGestionnaireNetBaseAffichee::FermerBaseElementaire() {
  if (TNetBase* base = NetBase(); base && FIGestionFermetureBase) FIGestionFermetureBase->Fermer(base, true);
  if (FListeNetBases) FListeNetBases->LibererNetBaseDuRang(FRang);
}

bool TGestionnaireNetBaseAffichee::GestionConfirmationFermeture(bool quitter) {
  return Etape(true, [&](TNetBase* base) {
    return !FIGestionFermetureBase || FIGestionFermetureBase->ConfirmerFermeture(base, quitter);
  });
}

bool TGestionnaireNetBaseAffichee::FermerBaseAvecConfirmation(bool quitter) {
  if (!GestionConfirmationFermeture(quitter)) return false;
  FermerBaseElementaire();
  return true;
}

bool TGestionnaireNetBaseAffichee::CreerBase(const std::string& chemin, IInterface* parametres) {
  TRef<IParametrageCreationBase> parametrage;
  if (parametres) {
    parametrage = Supports<IParametrageCreationBase>(parametres);
    if (!parametrage) throw Exception(LireChaine(GestionnaireNetBaseAffichee_RS_InterfaceParametrageCreation));
  }
  if (!FListeNetBases || !FICreerBase) return false;
  FListeNetBases->LibererNetBaseDuRang(FRang);
  try {
    TNetBase* base = FListeNetBases->CreerNetBaseAuRang(FRang);
    if (!base) return false;
    if (FICreerBase->Creer(base, parametrage.get(), nullptr, chemin)) return true;
    FListeNetBases->LibererNetBaseDuRang(FRang);
    return false;
  } catch (const std::exception& e) {
    FListeNetBases->LibererNetBaseDuRang(FRang);
    Echec(e.what(), false);
    return false;
  }
}

std::unique_ptr<TGestionnaireNetBaseAffichee> CreerGestionnaireNetBaseAffichee(int32_t rang, IIHMGestionFichier* ihm) {
  if (TRef<IInstanciateurGestionNetBaseAffichee> instanciateur = GetInstanciateurGestionNetBaseAffichee())
    return instanciateur->CreerGestionnaire(rang, ihm);
  return std::make_unique<TGestionnaireNetBaseAffichee>(GetListeNetBases().get(), rang, ihm);
}

// ---- Functions on the displayed bases ----

int32_t OuvrirBaseAffichee(const std::string& chemin, int32_t rang, const std::string& nomEnregistrerSous,
                           TypeOptionLireBase options) {
  std::unique_ptr<TGestionnaireNetBaseAffichee> gestionnaire = CreerGestionnaireNetBaseAffichee(rang);
  if (!gestionnaire->FermerBaseAvecConfirmation(false)) return kFermetureRefusee;
  return gestionnaire->LireBase(chemin, nomEnregistrerSous, options) ? kBaseAfficheeLue : kBaseAfficheeNonLue;
}

bool EnregistrerBaseAffichee(int32_t rang) { return CreerGestionnaireNetBaseAffichee(rang)->Enregistrer(); }

bool FermerBaseAfficheeAvecConfirmation(bool quitter, int32_t rang) {
  return CreerGestionnaireNetBaseAffichee(rang)->FermerBaseAvecConfirmation(quitter);
}

bool CreerBaseVideAffichee(int32_t rang, IInterface* parametres, const std::string& dossier) {
  const std::string nom = LireChaine(GestionnaireNetBaseAffichee_RS_NomNouvelleBase);
  fs::path chemin = fs::path(dossier) / (nom + ".zek");
  std::error_code ec;
  for (int32_t n = 2; fs::exists(chemin, ec); ++n)
    chemin = fs::path(dossier) / (nom + " " + std::to_string(n) + ".zek");
  return CreerGestionnaireNetBaseAffichee(rang)->CreerBase(chemin.string(), parametres);
}

}  // namespace korvo
