#include "serveur/AuxGestionnaireNetBaseAfficheeServeur.h"

#include <cctype>
#include <cstdio>
#include <filesystem>

#include "Librairies/LibrairiesKorvo/Fichiers/DisqueVolumeInformations.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "bases/AuxGestionnaireNetBaseAffichee.h"
#include "bases/NetBase.h"
#include "bases/moteur/FichierNetBase.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

bool MemeFichier(const std::string& a, const std::string& b) {
  std::error_code ec;
  return !a.empty() && !b.empty() && fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

// The text of a write failure: a write exception's result, any other exception's message.
std::string MessageEcriture(const std::exception& e) {
  if (const auto* ecriture = dynamic_cast<const EExceptionEcritureFichier*>(&e))
    if (ecriture->Resultat()) return TexteComplet(ecriture->Resultat().get());
  return e.what();
}

std::string NomClasseException(const std::exception& e) {
  if (const auto* objet = dynamic_cast<const TObjet*>(&e)) return std::string(objet->NomClasse());
  return "std::exception";
}

std::string Horodatage(TDateTime instant) {
  int32_t annee = 0, mois = 0, jour = 0, heures = 0, minutes = 0, secondes = 0, ms = 0;
  DecoderDate(instant, annee, mois, jour);
  DecoderHeure(instant, heures, minutes, secondes, ms);
  char texte[32];
  std::snprintf(texte, sizeof texte, "%04d%02d%02d%02d%02d%02d", annee, mois, jour, heures, minutes, secondes);
  return texte;
}

// The first two numbers of two versions differ.
bool VersionMajeureDifferente(const TypeVersion& a, const TypeVersion& b) {
  return TypeVersion::Comparer(TypeVersion::Create(a, 2), TypeVersion::Create(b, 2)) != 0;
}
}  // namespace

// ---- TAuxEnregistrementFichier ----

TAuxEnregistrementFichier::TAuxEnregistrementFichier(IIHMGestionFichier* ihm, IJournauxEvenements* journaux,
                                                     IInformationApplication* information, ICreerCopieBase* copie,
                                                     THorloge horloge)
    : TObjetInterfacable(true),
      FIHMGestionFichier(ihm),
      FJournaux(journaux),
      FInformationApplication(information),
      FCopie(copie),
      FHorloge(horloge ? std::move(horloge) : THorloge(&Maintenant)) {}

void TAuxEnregistrementFichier::Journaliser(const std::string& priorite, const std::string& infos,
                                            const std::string& detail) {
  if (FJournaux) FJournaux->EcrireEvenement(kCategorieSauvegarde, priorite, infos, detail, 1);
}

TypeVersion TAuxEnregistrementFichier::Version(TNetBase* base) const {
  return VersionApplication(FInformationApplication.get(), base);
}

bool TAuxEnregistrementFichier::SauvegarderFichierBase(TNetBase* base, std::string* cible) {
  const std::string fichier = base->GetChemin();
  std::error_code ec;
  if (fichier.empty() || !fs::exists(fichier, ec)) return true;
  const TypeVersion lue = TypeVersion::Create(base->GetVersionLue(), 3);
  const TypeVersion courante = TypeVersion::Create(base->GetVersionProgramme(), 3);
  std::string sauvegarde = fs::path(fichier).replace_extension(kExtensionSauvegarde).string();
  bool reussi = true;
  if (!base->GetVersionLue().Numeros.empty() && TypeVersion::Comparer(lue, courante) < 0) {
    AjouterVersionNomFichier(base->GetVersionLue(), sauvegarde);
    reussi = CopierFichiersVersSauvegarde(fichier, sauvegarde);
    const std::string dossier = TNetBase::RepertoireAssocie(fichier);
    const std::string dossierSauvegarde = TNetBase::RepertoireAssocie(sauvegarde);
    if (!dossier.empty() && !dossierSauvegarde.empty() && fs::is_directory(dossier, ec) &&
        !fs::is_symlink(dossier, ec)) {
      fs::copy(dossier, dossierSauvegarde,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::copy_symlinks,
               ec);
      reussi = !ec && reussi;
    }
  } else {
    reussi = CopierFichier(fichier, sauvegarde, true);
  }
  if (!reussi)
    Journaliser(LireChaine(I_JournalEvenements_RS_PrioriteWarning),
                LireChaine(AuxGestionnaireNetBaseAfficheeServeur_RS_SauvegardeImpossible), sauvegarde);
  if (cible) *cible = sauvegarde;
  return reussi;
}

void TAuxEnregistrementFichier::JournaliserErreursEcriture(const TRef<IResultat>& AErreurs) {
  if (AErreurs && AErreurs->EstErreur())
    Journaliser(LireChaine(I_JournalEvenements_RS_PrioriteWarning),
                LireChaine(AuxGestionnaireNetBaseAfficheeServeur_RS_EcritureAvecErreurs), TexteComplet(AErreurs.get()));
}

void TAuxEnregistrementFichier::EcritureForceeEnLocal(TNetBase* base) {
  const std::string libelle = LireChaine(AuxGestionnaireNetBaseAfficheeServeur_RS_EcritureForcee);
  const std::string info = LireChaine(I_JournalEvenements_RS_PrioriteInfo);
  const std::string erreur = LireChaine(I_JournalEvenements_RS_PrioriteErreur);
  std::string tentative;
  try {
    Journaliser(info, libelle + " INIT",
                LireChaine(AuxGestionnaireNetBaseAfficheeServeur_RS_NomBase) + base->GetChemin());
    if (!FInformationApplication) throw Exception("IInformationApplication");
    const fs::path dossier =
        fs::path(FInformationApplication->GetRepertoire(RacineDonneesCommunes, 2, OptionRepertoireCreer)) /
        kRepertoireRestore;
    fs::create_directories(dossier);
    const std::string fichier =
        (dossier / (Horodatage(FHorloge()) + "_" + fs::path(base->GetChemin()).filename().string())).string();
    tentative = fichier + LireChaine(AuxGestionnaireNetBaseAfficheeServeur_RS_Sur) + GetNomDnsMachine();
    Journaliser(info, libelle + " Tentative d'écriture", tentative);
    std::string texte;
    const bool copie = FCopie && FCopie->CreerCopie(base, fichier, texte);
    Journaliser(copie ? info : erreur, libelle + (copie ? " SUCCES" : " ECHEC"), texte);
  } catch (const std::exception& e) {
    Journaliser(erreur, libelle + " Echec non géré", Format("%s (%s)", {tentative, std::string(e.what())}));
  }
}

// ---- TAuxEnregistrerSousServeur ----

TAuxEnregistrerSousServeur::TAuxEnregistrerSousServeur(IIHMGestionFichier* ihm,
                                                       ICreerCopieDeSauvegardeNetBase* sauvegarde,
                                                       ICreerCopieBase* copie, IInformationApplication* information,
                                                       IJournauxEvenements* journaux, THorloge horloge)
    : TAuxEnregistrementFichier(ihm, journaux, information, copie, std::move(horloge)), FSauvegarde(sauvegarde) {}

bool TAuxEnregistrerSousServeur::EnregistrerSous(TNetBase* base, const std::string& titre, bool forcer,
                                                 const std::string& cible, IProgression* progression,
                                                 const std::string&) {
  return EnregistrerSousAvecReprise(base, titre, forcer, cible, progression, true);
}

bool TAuxEnregistrerSousServeur::EnregistrerSousAvecReprise(TNetBase* base, const std::string& titre, bool forcer,
                                                            const std::string& cible, IProgression* progression,
                                                            bool reprise) {
  if (!base) return false;
  std::error_code ec;
  TypeDialogueFichier dialogue;
  bool afficher = true;
  if (!cible.empty()) {
    dialogue.Nom = cible;
    dialogue.NomDonne = true;
    afficher = !forcer && fs::exists(cible, ec);
  } else {
    dialogue.Nom = fs::path(base->GetChemin()).replace_extension(kExtensionBase).string();
  }
  if (afficher) {
    dialogue.Titre = titre.empty() ? LireChaine(AuxGestionnaireNetBaseAfficheeServeur_RS_TitreEnregistrerSous) : titre;
    dialogue.Filtre = FiltreFichiersBase(kExtensionBase);
    dialogue.ExtensionParDefaut = kExtensionBase;
    if (!FIHMGestionFichier || !FIHMGestionFichier->ChoisirFichierPourSauvegarde(dialogue)) return false;
  }
  const std::string fichier = dialogue.Nom;
  std::string message;
  std::string ecarte;  // the backup name of the file the save-as replaces, once moved there
  try {
    // The save-as carries the base's own companions, its ".bak" among them, which would land on the backup of the
    // file it replaces: that backup waits under another name until the save-as is over.
    std::string sauvegardeEcartee;
    const std::string sauvegarde = fs::path(fichier).replace_extension(kExtensionSauvegarde).string();
    if (fs::exists(fichier, ec)) {
      if (!MemeFichier(fichier, base->GetChemin())) {
        std::string nom = FSauvegarde ? FSauvegarde->NomCopieDeSauvegarde(fichier, Version(base)) : std::string();
        if (FSauvegarde && FSauvegarde->CreerCopieDeSauvegarde(fichier, Version(base))) ecarte = std::move(nom);
        if (!ecarte.empty() && fs::exists(fs::path(base->GetChemin()).replace_extension(kExtensionSauvegarde), ec) &&
            fs::exists(sauvegarde, ec)) {
          sauvegardeEcartee = sauvegarde + ".ecartee";
          fs::rename(sauvegarde, sauvegardeEcartee, ec);
          if (ec) sauvegardeEcartee.clear();
        }
      } else {
        SauvegarderFichierBase(base);
      }
    }
    TGardeSortie remettre([&] {
      if (!sauvegardeEcartee.empty()) {
        std::error_code e;
        fs::rename(sauvegardeEcartee, sauvegarde, e);
        if (e)
          Journaliser(LireChaine(I_JournalEvenements_RS_PrioriteWarning),
                      LireChaine(AuxGestionnaireNetBaseAfficheeServeur_RS_SauvegardeImpossible), sauvegardeEcartee);
      }
    });
    // A failed write raises; the errors a whole write lists are journaled.
    JournaliserErreursEcriture(base->EnregistrerSous(fichier));
    return true;
  } catch (const std::exception& e) {
    message = MessageEcriture(e);
  }
  // The file the save-as was to replace gets its name back.
  if (!ecarte.empty() && !RemettreFichiersDeSauvegarde(fichier, ecarte))
    Journaliser(LireChaine(I_JournalEvenements_RS_PrioriteWarning),
                LireChaine(AuxGestionnaireNetBaseAfficheeServeur_RS_SauvegardeImpossible), ecarte);
  if (FIHMGestionFichier)
    FIHMGestionFichier->AfficherErreur(message,
                                       LireChaine(AuxGestionnaireNetBaseAfficheeServeur_RS_TitreEcritureEnErreur));
  if (reprise && !EnregistrerSousAvecReprise(base, {}, false, {}, progression, false)) EcritureForceeEnLocal(base);
  return false;
}

// ---- TAuxEnregistrerBaseServeur ----

TAuxEnregistrerBaseServeur::TAuxEnregistrerBaseServeur(IIHMGestionFichier* ihm, bool sauvegarderAvant,
                                                       ICreerCopieBase* copie, IEnregistrerSous* enregistrerSous,
                                                       IInformationApplication* information,
                                                       IJournauxEvenements* journaux, THorloge horloge)
    : TAuxEnregistrementFichier(ihm, journaux, information, copie, std::move(horloge)),
      FSauvegarderAvant(sauvegarderAvant),
      FEnregistrerSous(enregistrerSous) {}

bool TAuxEnregistrerBaseServeur::Enregistrer(TNetBase* base, IProgression* progression) {
  if (!base || base->GetChemin().empty()) return false;
  std::string message;
  std::string classe;
  try {
    std::string disque;
    if (!TDisqueInfos::LeDisqueEstPret(fs::path(base->GetChemin()).parent_path().string(), &disque, false))
      throw EExceptionEcritureDisqueNonPret(CreerErreur(disque));
    if (FSauvegarderAvant) SauvegarderFichierBase(base);
    // A failed write raises; the errors a whole write lists (a reference written as 0) are journaled, and the file
    // is written: no rescue copy for them.
    JournaliserErreursEcriture(base->Ecrire());
    return true;
  } catch (const std::exception& e) {
    message = MessageEcriture(e);
    classe = NomClasseException(e);
  }
  Journaliser(LireChaine(I_JournalEvenements_RS_PrioriteErreur),
              LireChaine(AuxGestionnaireNetBaseAfficheeServeur_RS_ExceptionEcriture), classe + " - " + message);
  if (FIHMGestionFichier)
    FIHMGestionFichier->AfficherErreur(message,
                                       LireChaine(AuxGestionnaireNetBaseAfficheeServeur_RS_TitreEcritureEnErreur));
  if (!FEnregistrerSous ||
      !FEnregistrerSous->EnregistrerSous(base, LireChaine(AuxGestionnaireNetBaseAfficheeServeur_RS_TitreCopieDeSecours),
                                         false, {}, progression, {}))
    EcritureForceeEnLocal(base);
  return false;
}

// ---- TAuxGestionFermetureBaseServeur ----

bool TAuxGestionFermetureBaseServeur::ConfirmerFermeture(TNetBase* base, bool) {
  if (!base || !base->EstModifiee()) return true;
  TRef<IProgression> progression;
  if (FIHMGestionFichier)
    progression = FIHMGestionFichier->CreerProgression(
        LireChaine(AuxGestionnaireNetBaseAfficheeServeur_RS_ProgressionEnregistrement), 0);
  return FEnregistrer && FEnregistrer->Enregistrer(base, progression.get());
}

// ---- TAuxLireBaseServeur ----

TAuxLireBaseServeur::TAuxLireBaseServeur(IIHMGestionFichier* ihm, bool convertirSurChangementVersion,
                                         IInformationApplication* information, IEnregistrerSous* enregistrerSous)
    : TObjetInterfacable(true),
      FIHMGestionFichier(ihm),
      FConvertirSurChangementVersion(convertirSurChangementVersion),
      FInformationApplication(information),
      FEnregistrerSous(enregistrerSous),
      FVerrouillage(korvo::Creer<TCustomGestionnaireResultatVerrouillageFichier>()) {}

bool TAuxLireBaseServeur::Lire(TNetBase* base, const std::string& chemin, TypeOptionLireBase options,
                               const std::string& nomEnregistrerSous, IProgression* progression) {
  auto afficher = [&](const std::string& message, const std::string& titre) {
    if (FIHMGestionFichier && !message.empty() && !(options & OLB_Silencieux))
      FIHMGestionFichier->AfficherErreur(message, titre);
  };
  const std::string titreLecture = LireChaine(AuxGestionnaireNetBaseAfficheeServeur_RS_TitreLectureImpossible);
  try {
    JournaliserLectureAvecErreurs(chemin, LireFichierSelonModes(base, chemin, options, *FVerrouillage));
    if (!(options & OLB_NePasEnregistrerSous)) {
      std::string extension = fs::path(chemin).extension().string();
      for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const bool enregistrer =
          !nomEnregistrerSous.empty() ||
          (FConvertirSurChangementVersion &&
           VersionMajeureDifferente(base->GetVersionLue(), VersionApplication(FInformationApplication.get(), base))) ||
          extension != kExtensionBase;
      if (enregistrer &&
          (!FEnregistrerSous || !FEnregistrerSous->EnregistrerSous(
                                    base, LireChaine(AuxGestionnaireNetBaseAfficheeServeur_RS_TitreNouveauFormat),
                                    (options & OLB_ForcerEnregistrerSousForce) != 0, nomEnregistrerSous, progression,
                                    fs::path(chemin).parent_path().string())))
        throw EExceptionAbandonLecture(TRef<IResultat>(), TypeCodeAbandonLecture::ResterSilencieux);
    }
    return true;
  } catch (const EExceptionAbandonPourRecuperationBackup&) {
    throw;
  } catch (const EExceptionAbandonLecture& e) {
    // The whole result: its causes (a version not read, a conversion refused, ...) are below its first line.
    if (e.Resultat()) afficher(TexteComplet(e.Resultat().get()), titreLecture);
  } catch (const EExceptionNet& e) {
    afficher(e.Resultat() ? TexteComplet(e.Resultat().get()) : std::string(e.what()), titreLecture);
  } catch (const std::exception& e) {
    afficher(e.what(), titreLecture);
  }
  return false;
}

// ---- TAuxCreerBaseServeur ----

TAuxCreerBaseServeur::TAuxCreerBaseServeur(IIHMGestionFichier* ihm, IInformationApplication* information,
                                           ICreerCopieDeSauvegardeNetBase* sauvegarde)
    : TObjetInterfacable(true),
      FIHMGestionFichier(ihm),
      FInformationApplication(information),
      FSauvegarde(sauvegarde) {}

bool TAuxCreerBaseServeur::Creer(TNetBase* base, IParametrageCreationBase* parametres, IProgression*,
                                 const std::string& cheminOuDossier) {
  if (!base) return false;
  std::error_code ec;
  std::string fichier = cheminOuDossier;
  if (!fs::path(fichier).has_filename() || fs::is_directory(fichier, ec)) {
    TypeDialogueFichier dialogue;
    dialogue.Titre = LireChaine(AuxGestionnaireNetBaseAfficheeServeur_RS_TitreCreerBase);
    dialogue.Filtre = FiltreFichiersBase(kExtensionBase);
    dialogue.ExtensionParDefaut = kExtensionBase;
    dialogue.DossierInitial = cheminOuDossier;
    if (!FIHMGestionFichier || !FIHMGestionFichier->ChoisirFichierPourSauvegarde(dialogue)) return false;
    fichier = dialogue.Nom;
  }
  try {
    if (FSauvegarde && fs::exists(fichier, ec))
      FSauvegarde->CreerCopieDeSauvegarde(fichier, VersionApplication(FInformationApplication.get(), base));
    CreerFichierBase(base, parametres, fichier);
    return true;
  } catch (const std::exception& e) {
    if (FIHMGestionFichier)
      FIHMGestionFichier->AfficherErreur(MessageEcriture(e),
                                         LireChaine(AuxGestionnaireNetBaseAfficheeServeur_RS_TitreCreationImpossible));
    return false;
  }
}

}  // namespace korvo
