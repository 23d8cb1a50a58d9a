#include "bases/GestionnaireNetBaseAffichee.h"

#include <filesystem>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/GestionMessageSimple.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"

namespace korvo {

namespace fs = std::filesystem;

TGestionnaireNetBaseAffichee::TGestionnaireNetBaseAffichee(IListeNetBases* liste, int32_t rang)
    : FListe(liste), FRang(rang), FVerrouillage(korvo::Creer<TCustomGestionnaireResultatVerrouillageFichier>()) {}

void TGestionnaireNetBaseAffichee::Echec(const std::string& message, bool silencieux) {
  FDernierMessage = message;
  if (!silencieux && !message.empty()) AfficherMessageSimple(true, message, "", GenreMessageInformation, BoutonFermer);
}

TRef<IResultat> TGestionnaireNetBaseAffichee::LireFichier(TNetBase* base, const std::string& chemin,
                                                          TypeOptionLireBase options) {
  std::vector<TypeModeOuvertureFichier> modes{GOF_LectureEcriture};
  if (IPersonnalisationNetBase* hooks = base->GetPersonnalisation()) modes = hooks->GetModesOuvertureFichier();
  if (options & OLB_LectureSeule) modes = {GOF_LectureSeule};
  if (modes.empty()) modes = {GOF_LectureEcriture};
  FVerrouillage->SetSilencieux(false);
  TypeResultatVerrouillageFichier refus = TypeResultatVerrouillageFichier::Succes;
  for (TypeModeOuvertureFichier mode : modes) {
    refus = TCustomGestionnaireResultatVerrouillageFichier::Examiner(chemin, mode);
    if (refus != TypeResultatVerrouillageFichier::Succes) continue;
    try {
      return base->LireFichier(chemin, mode);
    } catch (const EExceptionNet&) {
      // A lock taken meanwhile: the handler's message rather than the file layer's.
      if (TRef<IResultat> verrou = FVerrouillage->Verifier(chemin, mode)) throw EExceptionVerrouillageFichier(verrou);
      throw;
    }
  }
  // Every mode refused: a silent handler answers the refusal instead of raising it, and it is still a failure.
  throw EExceptionVerrouillageFichier(FVerrouillage->Traiter(refus, chemin));
}

namespace {
bool EstEchec(const TRef<IResultat>& resultat) { return resultat && resultat->EstErreur(); }
}  // namespace

void TGestionnaireNetBaseAffichee::JournaliserLecture(const std::string& chemin, const TRef<IResultat>& erreurs) {
  if (erreurs)
    JournaliserEchec("Base", Format(GestionnaireNetBaseAffichee_RS_LectureAvecErreurs, {chemin}),
                     TexteComplet(erreurs.get()), TGraviteEchec::Avertissement);
}

bool TGestionnaireNetBaseAffichee::LireBase(const std::string& chemin, const std::string& nomEnregistrerSous,
                                            TypeOptionLireBase options) {
  FDernierMessage.clear();
  const bool silencieux = (options & OLB_Silencieux) != 0;
  if (!FListe) return false;
  FListe->LibererNetBaseDuRang(FRang);
  try {
    TNetBase* base = FListe->CreerNetBaseAuRang(FRang);
    if (!base) return false;
    try {
      // The blocks that could not be read do not stop the reading: the base is shown and they are journalled.
      JournaliserLecture(chemin, LireFichier(base, chemin, options));
    } catch (const EExceptionAbandonPourRecuperationBackup& e) {
      const std::string sauvegarde = e.Resultat() ? e.Resultat()->GetTexte() : std::string();
      FListe->LibererNetBaseDuRang(FRang);
      base = FListe->CreerNetBaseAuRang(FRang);
      if (!base || sauvegarde.empty()) throw;
      JournaliserLecture(sauvegarde, LireFichier(base, sauvegarde, options));
    }
    // A save-as that leaves blocks out of the new file fails the reading, as a refused save-as does.
    if (!nomEnregistrerSous.empty())
      if (TRef<IResultat> erreurs = base->EnregistrerSous(nomEnregistrerSous); EstEchec(erreurs))
        throw EExceptionNet(erreurs);
    return true;
  } catch (const std::exception& e) {
    FListe->LibererNetBaseDuRang(FRang);
    TRef<IResultat> resultat = ResultatDeLException(e);
    Echec(resultat ? resultat->GetTexte() : std::string(e.what()), silencieux);
    return false;
  }
}

bool TGestionnaireNetBaseAffichee::Enregistrer() {
  TNetBase* base = NetBase();
  if (!base) return false;
  try {
    if (base->GetChemin().empty()) return false;
    // Blocks left out of the file make the save a failure, whatever was written.
    if (TRef<IResultat> erreurs = base->Ecrire(); EstEchec(erreurs)) {
      Echec(TexteComplet(erreurs.get()), false);
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    Echec(e.what(), false);
    return false;
  }
}

bool TGestionnaireNetBaseAffichee::EnregistrerBaseSous(const std::string& chemin) {
  std::error_code ec;
  if (fs::exists(chemin, ec) &&
      AfficherConfirmation(Format(GestionnaireNetBaseAffichee_RS_ConfirmerRemplacement, {chemin}), "") != mrYes)
    return false;
  return EnregistrerBaseSousForce(chemin);
}

bool TGestionnaireNetBaseAffichee::EnregistrerBaseSousForce(const std::string& chemin) {
  TNetBase* base = NetBase();
  if (!base) return false;
  try {
    if (TRef<IResultat> erreurs = base->EnregistrerSous(chemin); EstEchec(erreurs)) {
      Echec(TexteComplet(erreurs.get()), false);
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    Echec(e.what(), false);
    return false;
  }
}

bool TGestionnaireNetBaseAffichee::CreerUneCopie(const std::string& chemin) {
  TNetBase* base = NetBase();
  if (!base) return false;
  try {
    std::vector<std::string> extensions(ExtensionsFichiersBase().begin(), ExtensionsFichiersBase().end());
    TRef<IResultat> erreurs = base->EcrireCopie(chemin, extensions);
    if (EstEchec(erreurs)) {
      Echec(TexteComplet(erreurs.get()), false);
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    Echec(e.what(), false);
    return false;
  }
}

void TGestionnaireNetBaseAffichee::FermerBaseElementaire() {
  if (TNetBase* base = NetBase()) {
    try {
      // A closed base needs no verification of its own any more.
      if (TRef<IVerifiable> verifiable = base->GetVerifiable()) verifiable->SetVerificationNecessaire(false);
      base->FermerBase(true);
    } catch (const std::exception&) {
      JournaliserExceptionCourante("Base", Format(ListeNetBases_RS_FermetureImpossible, {base->GetChemin()}));
    }
  }
  if (FListe) FListe->LibererNetBaseDuRang(FRang);
}

bool TGestionnaireNetBaseAffichee::GestionConfirmationFermeture(bool) {
  TNetBase* base = NetBase();
  if (!base || !base->EstModifiee()) return true;
  const std::string nom = base->GetNomFichier().empty() ? LireChaine(GestionnaireNetBaseAffichee_RS_NomNouvelleBase)
                                                        : base->GetNomFichier();
  const int32_t reponse =
      AfficherMessageSimple(true, Format(GestionnaireNetBaseAffichee_RS_ConfirmerEnregistrement, {nom}), "",
                            GenreMessageConfirmation, BoutonOui | BoutonNon | BoutonFermer);
  if (reponse == mrYes) return Enregistrer();
  return reponse == mrNo;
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
  if (!FListe) return false;
  FListe->LibererNetBaseDuRang(FRang);
  try {
    TNetBase* base = FListe->CreerNetBaseAuRang(FRang);
    if (!base) return false;
    if (parametrage) parametrage->ParametrerBase(base);
    // A new base whose first write leaves blocks out is not created.
    if (TRef<IResultat> erreurs = base->Creer(chemin); EstEchec(erreurs)) throw EExceptionNet(erreurs);
    base->EntrerEtat(ENB_Chargee);
    return true;
  } catch (const std::exception& e) {
    FListe->LibererNetBaseDuRang(FRang);
    Echec(e.what(), false);
    return false;
  }
}

// ---- Functions on the displayed bases ----

int32_t OuvrirBaseAffichee(const std::string& chemin, int32_t rang, const std::string& nomEnregistrerSous,
                           TypeOptionLireBase options) {
  TGestionnaireNetBaseAffichee gestionnaire(GetListeNetBases().get(), rang);
  if (!gestionnaire.FermerBaseAvecConfirmation(false)) return kFermetureRefusee;
  return gestionnaire.LireBase(chemin, nomEnregistrerSous, options) ? kBaseAfficheeLue : kBaseAfficheeNonLue;
}

bool EnregistrerBaseAffichee(int32_t rang) {
  return TGestionnaireNetBaseAffichee(GetListeNetBases().get(), rang).Enregistrer();
}

bool FermerBaseAfficheeAvecConfirmation(bool quitter, int32_t rang) {
  return TGestionnaireNetBaseAffichee(GetListeNetBases().get(), rang).FermerBaseAvecConfirmation(quitter);
}

bool CreerBaseVideAffichee(int32_t rang, IInterface* parametres, const std::string& dossier) {
  const std::string nom = LireChaine(GestionnaireNetBaseAffichee_RS_NomNouvelleBase);
  fs::path chemin = fs::path(dossier) / (nom + ".zek");
  std::error_code ec;
  for (int32_t n = 2; fs::exists(chemin, ec); ++n)
    chemin = fs::path(dossier) / (nom + " " + std::to_string(n) + ".zek");
  return TGestionnaireNetBaseAffichee(GetListeNetBases().get(), rang).CreerBase(chemin.string(), parametres);
}

}  // namespace korvo
