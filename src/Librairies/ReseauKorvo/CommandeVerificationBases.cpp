#include "Librairies/ReseauKorvo/CommandeVerificationBases.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/LibrairiesKorvo/Idiomes/GardeSortie.h"
#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "Librairies/ReseauKorvo/I_SourceUtilisateurs.h"
#include "Librairies/ReseauKorvo/UtilitairesReseau.h"
#include "bases/CheminConfine.h"
#include "bases/I_Serveur.h"
#include "bases/ListeNetBases.h"
#include "bases/NetBase.h"
#include "bases/moteur/FichierNetBase.h"
#include "platform/FichiersTemporaires.h"
#include "platform/RemplacementFichier.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/Erreur.h"

namespace korvo {

namespace fs = std::filesystem;

namespace {

std::string& Racine() {
  static std::string racine;
  return racine;
}

std::string& NomMachineRemplace() {
  static std::string nom;
  return nom;
}

// A name part of a file name: no separator can come from a machine's or a base's name.
std::string PartieDeNom(std::string nom) {
  for (char& c : nom)
    if (c == '/' || c == '\\' || c == '\0') c = '_';
  return nom;
}

// Creates the missing folders of `chemin` below `racine`, each with mode 0700.
bool CreerDossiers(const fs::path& racine, const fs::path& chemin) {
  fs::path courant = racine;
  for (const fs::path& partie : chemin.lexically_relative(racine)) {
    courant /= partie;
    if (::mkdir(courant.c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  std::error_code ec;
  return fs::is_directory(chemin, ec);
}

// Whether a file can be made in the folder: the test file is created there (never through a link or over an
// existing name) and removed again.
bool DossierInscriptible(const fs::path& dossier, const std::string& machine) {
  const fs::path essai = dossier / ("fichierTest_" + machine + ".txt");
  const int fd = ::open(essai.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(essai.c_str());
  return true;
}

// The folder where a copy goes; false (with the refusal as the error) for a folder that leaves the root. A root
// that is not set or not there, or a folder that cannot be made or written, gives the private temporary folder.
bool DossierDeCopie(const std::string& relatif, const std::string& machine, fs::path& dossier,
                    TRef<IResultat>& erreur) {
  std::string normalise;
  if (!NormaliserCheminRelatif(relatif, normalise)) {
    erreur = CreerErreur(Format(CommandeVerificationBases_RS_RepertoireRefuse, {relatif}));
    return false;
  }
  const std::string& racine = RacineComparaisonBases();
  std::error_code ec;
  // The root itself is made at the first comparison (its parent must be there).
  if (!racine.empty() && !fs::is_directory(racine, ec)) ::mkdir(racine.c_str(), 0700);
  if (!racine.empty() && fs::is_directory(racine, ec)) {
    std::string chemin;
    if (!EssayerCheminConfine(racine, normalise, chemin)) {
      erreur = CreerErreur(Format(CommandeVerificationBases_RS_RepertoireRefuse, {relatif}));
      return false;
    }
    // Checked again once made: a link planted meanwhile is not followed out of the root.
    std::string verifie;
    if (CreerDossiers(fs::weakly_canonical(racine, ec), chemin) && EssayerCheminConfine(racine, normalise, verifie) &&
        DossierInscriptible(verifie, machine)) {
      dossier = verifie;
      return true;
    }
  }
  dossier = plateforme::DossierTemporairePrive();
  return true;
}

std::vector<uint8_t> LireOctets(const std::string& chemin) {
  std::ifstream flux(chemin, std::ios::binary);
  if (!flux) throw std::runtime_error(Format(CommandeVerificationBases_RS_EcritureImpossible, {chemin, "lecture"}));
  return {std::istreambuf_iterator<char>(flux), std::istreambuf_iterator<char>()};
}

std::string DateDuJour() {
  const std::time_t maintenant = std::time(nullptr);
  std::tm local{};
  localtime_r(&maintenant, &local);
  char texte[16];
  std::strftime(texte, sizeof texte, "%Y-%m-%d", &local);
  return texte;
}

}  // namespace

void SetRacineComparaisonBases(const std::string& racine) { Racine() = racine; }
const std::string& RacineComparaisonBases() { return Racine(); }
void SetNomMachineComparaison(const std::string& nom) { NomMachineRemplace() = nom; }
std::string NomMachineComparaison() {
  if (!NomMachineRemplace().empty()) return PartieDeNom(NomMachineRemplace());
  if (const char* essai = std::getenv(kVariableMachineEssai); essai && *essai) return PartieDeNom(essai);
  return PartieDeNom(GetNomDnsMachine());
}

// ---- TCommandeEnregistrerBaseClientEtServeur ----

void TCommandeEnregistrerBaseClientEtServeur::Executer() {
  plateforme::VerifierThreadPrincipal("TCommandeEnregistrerBaseClientEtServeur::Executer");
  FFichierEcrit.clear();
  SetResultat(nullptr);
  try {
    if (FGenre != kCopieMemoire && FGenre != kCopieFichier) {
      SetResultat(CreerErreur(Format(CommandeVerificationBases_RS_GenreInconnu, {FGenre})));
      return;
    }
    TRef<IListeNetBases> liste = GetListeNetBases();
    TNetBase* base = liste && FRang >= 0 && FRang < liste->NombreRangs() ? liste->NetBaseDuRang(FRang) : nullptr;
    if (!base) {
      SetResultat(CreerErreur(Format(CommandeVerificationBases_RS_BaseAbsente, {FRang})));
      return;
    }
    const std::string machine = NomMachineComparaison();
    fs::path dossier;
    TRef<IResultat> erreur;
    if (!DossierDeCopie(FRepertoire, machine, dossier, erreur)) {
      SetResultat(erreur);
      return;
    }
    // A base without a file of its own (a client's copy) goes by the name the list gives it.
    const std::string chemin = base->GetChemin().empty() ? liste->NomFichierBaseDuRang(FRang) : base->GetChemin();
    const std::string nomBase = PartieDeNom(fs::path(chemin).stem().string());
    if (dossier.empty()) {
      SetResultat(CreerErreur(Format(CommandeVerificationBases_RS_AucunRepertoire, {nomBase})));
      return;
    }
    std::vector<uint8_t> octets;
    {
      base->EntrerEtat(ENB_SauvegardeComparaison);
      const TGardeSortie sortie([base] { base->SortirEtat(ENB_SauvegardeComparaison); });
      TRef<IResultat> erreursEcriture;
      octets = base->EcrireDansOctets(erreursEcriture);
    }
    const fs::path fichier = dossier / Format("%s_%s_%s.SAV", {nomBase, machine, FGenre});
    std::string raison;
    if (!plateforme::RemplacerFichierAtomique(
            fichier, std::string_view(reinterpret_cast<const char*>(octets.data()), octets.size()), &raison, 0600,
            0700)) {
      SetResultat(CreerErreur(Format(CommandeVerificationBases_RS_EcritureImpossible, {fichier.string(), raison})));
      return;
    }
    FFichierEcrit = fichier.string();
  } catch (const std::exception& e) {
    SetResultat(CreerErreur(e.what()));
  }
}

void TCommandeEnregistrerBaseClientEtServeur::SerialiserRequete(IFormatter* formateur,
                                                                TypeClasseFormatSerialisation format) {
  TCommandeReseau::SerialiserRequete(formateur, format);
  formateur->EcrireLongInt(FRang);
  formateur->EcrireString(FRepertoire);
  formateur->EcrireString(FGenre);
}

void TCommandeEnregistrerBaseClientEtServeur::DeserialiserRequete(IFormatter* formateur,
                                                                  TypeClasseFormatSerialisation format) {
  TCommandeReseau::DeserialiserRequete(formateur, format);
  formateur->LireLongInt(FRang);
  formateur->LireString(FRepertoire);
  formateur->LireString(FGenre);
}

// ---- TOrdreDemanderEnregistrementBaseClientEtServeur ----

TOrdreDemanderEnregistrementBaseClientEtServeur::TOrdreDemanderEnregistrementBaseClientEtServeur(
    const std::string& repertoire, IInterlocuteur* interlocuteur, bool avecFichier)
    : TRequeteReseau(interlocuteur),
      FRepertoire(repertoire.empty() ? DateDuJour() : repertoire + "/" + DateDuJour()),
      FAvecFichier(avecFichier) {}

bool TOrdreDemanderEnregistrementBaseClientEtServeur::DemandeurAdmis() const {
  // Run by the server itself (its console or its window), not received from a connection.
  if (GetIdentifiantConnexion() == 0) return true;
  TRef<IServeur> serveur = GetInterfaceServeur();
  TRef<ISourceUtilisateurs> source = GetExtensionInterface<ISourceUtilisateurs>();
  TypeClientIP client;
  bool admis = false;
  if (serveur && source && serveur->LireClient(GetIdentifiantConnexion(), client) && client.Statut == AutoriseModif &&
      client.IdentUtilisateur != 0) {
    const uint32_t numero = source->NumeroDIdent(client.IdentUtilisateur);
    admis = numero != 0 && source->EstAdministrateur(numero);
  }
  if (!admis)
    JournaliserEchec("Sécurité", LireChaine(CommandeVerificationBases_RS_Refus),
                     Format("connexion %d, login %s", {static_cast<int32_t>(GetIdentifiantConnexion()), client.Login}),
                     TGraviteEchec::Avertissement);
  return admis;
}

void TOrdreDemanderEnregistrementBaseClientEtServeur::Executer() {
  plateforme::VerifierThreadPrincipal("TOrdreDemanderEnregistrementBaseClientEtServeur::Executer");
  FFichierMemoire.clear();
  FFichierFichier.clear();
  SetResultat(nullptr);
  if (!DemandeurAdmis()) {
    SetResultat(CreerErreur(LireChaine(CommandeVerificationBases_RS_Refus)));
    return;
  }
  std::string normalise;
  if (!NormaliserCheminRelatif(FRepertoire, normalise)) {
    SetResultat(CreerErreur(Format(CommandeVerificationBases_RS_RepertoireRefuse, {FRepertoire})));
    return;
  }
  TCommandeEnregistrerBaseClientEtServeur memoire(0, FRepertoire, kCopieMemoire);
  if (TRef<IGestionnaireInterlocuteurs> gestionnaire = GetGestionnaireInterlocuteurs()) {
    if (TRef<IInterlocuteur> clients = gestionnaire->GetInterlocuteur(kInterlocuteurDiffusionTCP)) {
      memoire.SetInterlocuteur(clients.get());
      try {
        memoire.Envoyer(true, kOptionTousLoguesAvecBasePublieeDemandee);
      } catch (const std::exception&) {
        JournaliserExceptionCourante("Base", "Envoi de l'enregistrement des bases aux clients");
      }
    }
  }
  memoire.Executer();
  TRef<IResultat> erreur = memoire.GetResultat();
  FFichierMemoire = memoire.FFichierEcrit;
  if (FAvecFichier) EcrireCopieFichier(erreur);
  SetResultat(erreur);
}

void TOrdreDemanderEnregistrementBaseClientEtServeur::EcrireCopieFichier(TRef<IResultat>& erreur) {
  TRef<IListeNetBases> liste = GetListeNetBases();
  TNetBase* servie = liste ? liste->NetBaseDuRang(0) : nullptr;
  if (!servie || servie->GetChemin().empty()) {
    if (!erreur) erreur = CreerErreur(Format(CommandeVerificationBases_RS_BaseAbsente, {0}));
    return;
  }
  const int32_t rangAvant = RangBaseCourante();
  int32_t rang = -1;
  // The re-read base is closed and its rank freed however the copy ends.
  const TGardeSortie fin([&] {
    if (rang >= 0 && liste->NetBaseDuRang(rang)) liste->LibererNetBaseDuRang(rang);
    SetRangBaseCourante(rangAvant);
  });
  try {
    const std::vector<uint8_t> octets = LireOctets(servie->GetChemin());
    rang = liste->PremierRangLibre();
    SetRangBaseCourante(rang);
    TNetBase* copie = liste->CreerNetBaseAuRang(rang);
    if (!copie) throw std::runtime_error(Format(CommandeVerificationBases_RS_BaseAbsente, {rang}));
    copie->GetFichier()->DefinirChemin(servie->GetChemin(), false);
    TRef<IResultat> lecture = copie->LireBaseDepuisOctets(octets);
    if (lecture && lecture->EstErreur()) {
      if (!erreur) erreur = lecture;
      return;
    }
    TCommandeEnregistrerBaseClientEtServeur fichier(rang, FRepertoire, kCopieFichier);
    fichier.Executer();
    FFichierFichier = fichier.FFichierEcrit;
    if (!erreur) erreur = fichier.GetResultat();
  } catch (const std::exception& e) {
    if (!erreur) erreur = CreerErreur(e.what());
  }
}

void TOrdreDemanderEnregistrementBaseClientEtServeur::SerialiserRequete(IFormatter* formateur,
                                                                        TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserRequete(formateur, format);
  formateur->EcrireString(FRepertoire);
  formateur->EcrireBoolean(FAvecFichier);
}

void TOrdreDemanderEnregistrementBaseClientEtServeur::DeserialiserRequete(IFormatter* formateur,
                                                                          TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserRequete(formateur, format);
  formateur->LireString(FRepertoire);
  formateur->LireBoolean(FAvecFichier);
}

void InitialiserCommandeVerificationBases() {
  UneSeuleFois([] {
    InitialiserOrdreReseau();
    InitialiserErreur();
    DeclarerMetaInfoClasse<TCommandeEnregistrerBaseClientEtServeur>();
    DeclarerMetaInfoClasse<TOrdreDemanderEnregistrementBaseClientEtServeur>();
  });
}

}  // namespace korvo
