#include "http/clientweb/SupHttpSaisiesCompte.h"

#include <openssl/crypto.h>

#include <string_view>
#include <type_traits>

#include "Librairies/LibrairiesKorvo/Journaux/JournalisationEchecs.h"
#include "bases/Utilisateurs/GestionBaseUtilisateurs.h"
#include "http/clientweb/ResultatSaisieHttp.h"
#include "http/clientweb/XmlUtilitaireProduit.h"
#include "planning/requetes/RequetesAuthentifiants.h"
#include "planning/schema/BaseXiZK.h"
#include "planning/schema/I_ServicesCours.h"
#include "planning/schema/TableZK_CopieUtilisateur.h"
#include "planning/schema/TableZK_Eleve.h"
#include "planning/schema/TableZK_Personnel.h"
#include "planning/schema/TableZK_Ressource.h"
#include "planning/services/ServiceZK_Professeur.h"
#include "planning/services/ServicesVoisinsRessource.h"
#include "serialisation/XmlUtilitaire.h"

namespace korvo {

namespace {

constexpr std::string_view kCategorie = "Application";

[[noreturn]] void Critique(const TChaineRessource& AMessage) {
  EErreurCritiqueSaisieHttp::Declencher(LireChaine(AMessage));
}
[[noreturn]] void Refus() { EErreurSaisieHttp::Declencher({}); }

std::string Article(std::string_view AGenre, uint32_t ANumero) {
  return std::string(AGenre) + " " + std::to_string(ANumero);
}

// Byte for byte in constant time over the common length (the lengths may differ in time).
bool MemesOctets(std::string_view A, std::string_view B) {
  return A.size() == B.size() && (A.empty() || CRYPTO_memcmp(A.data(), B.data(), A.size()) == 0);
}

bool EstProfesseur(TBaseXiZK& ABase, uint32_t ANumero) {
  const TypeRessource* r = ABase.XiRessource->ArticleExiste(ANumero) ? ABase.XiRessource->Contenu(ANumero) : nullptr;
  return r && r->Genre == Professeur;
}

// The user-base user of an administrative user's copy; 0 when the copy or its original is missing.
uint32_t OriginalDeCopie(TBaseXiZK& ABase, uint32_t ACopie) {
  TXiCopieUtilisateur* copies = ABase.XiCopieUtilisateur;
  if (!copies || !copies->ArticleExiste(ACopie)) return 0;
  const uint32_t original = copies->Contenu(ACopie)->NoOriginal;
  TXiUtilisateur* utilisateurs = GetXiUtilisateur();
  return original != 0 && utilisateurs && utilisateurs->ArticleExiste(original) ? original : 0;
}

// One guarded service call: true when it returned (and its result, when it gives one, is no failure); false with
// one journal line naming the article otherwise.
template <class F>
bool Appeler(std::string_view AAction, const std::string& AArticle, F AAppel) {
  std::string raison;
  try {
    if constexpr (std::is_void_v<decltype(AAppel())>) {
      AAppel();
      return true;
    } else {
      const TRef<IResultat> r = AAppel();
      if (!r || !(r->EstErreur() || r->EstAnnulation())) return true;
      raison = r->GetTexte();
    }
  } catch (const Exception& e) {
    raison = e.Message();
  } catch (const std::exception& e) {
    raison = e.what();
  }
  JournaliserEchec(kCategorie, std::string(AAction) + " (" + AArticle + ")", raison, TGraviteEchec::Avertissement);
  return false;
}

}  // namespace

// ---- TLimiteTentativesMotDePasse

TLimiteTentativesMotDePasse::TLimiteTentativesMotDePasse(THorloge AHorloge)
    : FHorloge(AHorloge ? std::move(AHorloge) : THorloge([] { return std::chrono::steady_clock::now(); })) {}

bool TLimiteTentativesMotDePasse::Autorise(int32_t AGenre, uint32_t ANumero) {
  const auto it = FEtats.find({AGenre, ANumero});
  return it == FEtats.end() || FHorloge() >= it->second.BloqueJusqua;
}

void TLimiteTentativesMotDePasse::Echec(int32_t AGenre, uint32_t ANumero, const std::string& AArticle) {
  const auto maintenant = FHorloge();
  TEtat& etat = FEtats[{AGenre, ANumero}];
  std::erase_if(etat.Echecs, [&](auto t) { return maintenant - t >= kFenetre; });
  etat.Echecs.push_back(maintenant);
  if (static_cast<int32_t>(etat.Echecs.size()) < kMaxEchecs) return;
  etat.Echecs.clear();
  etat.BloqueJusqua = maintenant + kFenetre;
  JournaliserEchec(kCategorie, "Saisie web : changement de mot de passe (" + AArticle + ")",
                   std::to_string(kMaxEchecs) + " anciens mots de passe erronés, tentatives refusées pendant " +
                       std::to_string(kFenetre.count()) + " minutes",
                   TGraviteEchec::Avertissement);
}

void TLimiteTentativesMotDePasse::Succes(int32_t AGenre, uint32_t ANumero) { FEtats.erase({AGenre, ANumero}); }

// ---- THttpSaisieMotDePasse

void THttpSaisieMotDePasse::Traiter(TParametresHttpSaisie& AParametres) {
  std::string ancien, nouveau;
  if (!TXmlUtilitaireProduit::GetString(AParametres.NoeudParametres, "MotDePasseAncien", ancien))
    Critique(HttpSaisiesCompte_RS_MotDePasseAncien);
  if (!TXmlUtilitaireProduit::GetString(AParametres.NoeudParametres, "MotDePasseNouveau", nouveau))
    Critique(HttpSaisiesCompte_RS_MotDePasseNouveau);
  TypeMotDePasseChiffre mdp;
  mdp.Affecter(nouveau);
  TBaseXiZK& base = *BaseZK();
  const uint32_t numero = AParametres.NumeroUtilisateur;
  const int32_t genre = AParametres.GenreUtilisateur;

  // The user's check (true: the old password is right) and change (true: done).
  std::function<bool()> verifier;
  std::function<bool()> changer;
  std::string article;
  switch (AParametres.GenreUtilisateur) {
    case RessourceInternetEnseignants:
      if (!EstProfesseur(base, numero)) Critique(HttpSaisiesCompte_RS_RessourceProfesseur);
      article = Article("professeur", numero);
      verifier = [&] {
        return MemesOctets(MotDePasseNetEnClair(*base.XiAuthentifiant, numero, GConnex_Professeur), ancien);
      };
      changer = [&] {
        return Appeler("Saisie web : changement de mot de passe", article,
                       [&] { ServiceRessource(base)->ModifierMotDePasse(numero, mdp, true); });
      };
      break;
    case RessourceInternetEtudiants:
      if (!base.XiEleve->ArticleExiste(numero)) Critique(HttpSaisiesCompte_RS_RessourceEleve);
      article = Article("élève", numero);
      verifier = [&] {
        return MemesOctets(MotDePasseNetEnClair(*base.XiAuthentifiant, numero, GConnex_Eleve), ancien);
      };
      changer = [&] {
        return Appeler("Saisie web : changement de mot de passe", article,
                       [&] { ServiceEleve(base)->ModifierMotDePasse(numero, mdp, true); });
      };
      break;
    case RessourceInternetAdministratifs: {
      const uint32_t original = OriginalDeCopie(base, numero);
      if (original == 0) Critique(HttpSaisiesCompte_RS_RessourceAdministratif);
      article = Article("utilisateur", original);
      // The user base keeps a verifier: it checks the text as typed, case included.
      verifier = [&, original] { return GetXiUtilisateur()->Contenu(original)->MotDePasse.Verifier(ancien); };
      changer = [&, original] { return ModifierMotDePasseUtilisateur(original, mdp, false); };
      break;
    }
    case RessourceInternetPersonnel:
      if (!base.XiPersonnel->ArticleExiste(numero)) Critique(HttpSaisiesCompte_RS_RessourcePersonnel);
      article = Article("personnel", numero);
      verifier = [&] {
        return MemesOctets(MotDePasseNetEnClair(*base.XiAuthentifiant, numero, GConnex_Personnel), ancien);
      };
      changer = [&] {
        return Appeler("Saisie web : changement de mot de passe", article,
                       [&] { ServicePersonnel(base)->ModifierMotDePasse(numero, mdp, true); });
      };
      break;
    default:
      return;
  }
  if (!FLimite.Autorise(genre, numero)) Refus();
  if (!verifier()) {
    FLimite.Echec(genre, numero, article);
    Refus();
  }
  FLimite.Succes(genre, numero);
  if (!changer()) Refus();
}

// ---- THttpSaisieInfosPerso

void THttpSaisieInfosPerso::Traiter(TParametresHttpSaisie& AParametres) {
  TBaseXiZK& base = *BaseZK();
  const TNoeudXml noeud = AParametres.NoeudParametres;
  const uint32_t numero = AParametres.NumeroUtilisateur;
  const bool professeur = AParametres.GenreUtilisateur == RessourceInternetEnseignants;
  const bool eleve = AParametres.GenreUtilisateur == RessourceInternetEtudiants;
  const bool personnel = AParametres.GenreUtilisateur == RessourceInternetPersonnel;
  const bool administratif = AParametres.GenreUtilisateur == RessourceInternetAdministratifs;
  if (!professeur && !eleve && !personnel && !administratif) return;

  uint32_t original = 0;
  std::string article;
  if (administratif) {
    TXiCopieUtilisateur* copies = base.XiCopieUtilisateur;
    if (!copies || !copies->ArticleExiste(numero)) Critique(HttpSaisiesCompte_RS_NoCopieUtilisateur);
    original = copies->Contenu(numero)->NoOriginal;
    article = Article("utilisateur", original);
  } else {
    article = Article(professeur ? "professeur" : eleve ? "élève" : "personnel", numero);
  }
  // A failed call: the critical "Erreur xml" (after its journal line).
  auto exiger = [](bool AFait) { Verifier(AFait); };
  std::string texte;
  bool valeur = false;

  if (TXmlUtilitaireProduit::GetString(noeud, "Email", texte)) {
    const bool fait = Appeler("Saisie web : e-mail", article, [&] {
      if (professeur) ServiceProfesseur(base)->ModifierEmail(numero, texte);
      if (eleve) ServiceEleve(base)->ModifierEmail(numero, texte);
      if (personnel) ServicePersonnel(base)->ModifierEmail(numero, texte);
      if (administratif) {
        TRef<IServiceUtilisateur> service = GetServiceUtilisateur();
        if (!service) throw Exception("Base des utilisateurs absente");
        service->ModifierEmail(original, texte);
      }
    });
    if (!fait && administratif) EAnnulationSaisieHttp::Declencher(LireChaine(HttpSaisiesCompte_RS_SaisieEmail));
    exiger(fait);
  }
  if (!administratif && TXmlUtilitaireProduit::GetString(noeud, "IndicatifTel", texte)) {
    exiger(Appeler("Saisie web : indicatif du portable", article, [&] {
      if (professeur) ServiceProfesseur(base)->ModifierTelephonePortableIndicatif(numero, texte);
      if (eleve) ServiceEleve(base)->ModifierTelephonePortableIndicatif(numero, texte);
      if (personnel) ServicePersonnel(base)->ModifierTelephonePortableIndicatif(numero, texte);
    }));
  }
  if (TXmlUtilitaireProduit::GetString(noeud, "SMS", texte)) {
    exiger(Appeler("Saisie web : téléphone portable", article, [&] {
      if (professeur) ServiceProfesseur(base)->ModifierTelephonePortable(numero, texte);
      if (eleve) ServiceEleve(base)->ModifierTelephonePortable(numero, texte);
      if (personnel) ServicePersonnel(base)->ModifierTelephonePortableNumero(numero, texte);
      if (administratif) {
        TRef<IServiceUtilisateur> service = GetServiceUtilisateur();
        if (!service) throw Exception("Base des utilisateurs absente");
        service->ModifierTelephonePortable(original, texte);
      }
    }));
  }
  if ((professeur || eleve) && TXmlUtilitaireProduit::GetBoolean(noeud, "AutoriseSMS", valeur)) {
    exiger(Appeler("Saisie web : réception des SMS", article, [&]() -> TRef<IResultat> {
      return professeur ? ServiceProfesseur(base)->ModifierReceptionSMS(numero, valeur)
                        : ServiceEleve(base)->ModifierReceptionSMS(numero, valeur);
    }));
  }
  if (professeur && TXmlUtilitaireProduit::GetBoolean(noeud, "AutoriseEmail", valeur)) {
    exiger(Appeler("Saisie web : réception des e-mails", article, [&]() -> TRef<IResultat> {
      return ServiceProfesseur(base)->ModifierReceptionEMAIL(numero, valeur);
    }));
  }
}

// ---- THttpSaisieIdentifiantCAS

void THttpSaisieIdentifiantCAS::Traiter(TParametresHttpSaisie& AParametres) {
  TBaseXiZK& base = *BaseZK();
  std::string login;
  TNoeudXml noeud;
  if (TXmlUtilitaire::GetNoeud(noeud, AParametres.NoeudParametres, "login")) login = noeud.Texte();
  const TypeLoginChiffre chiffre = TypeLoginChiffre::De(login);
  const uint32_t numero = AParametres.NumeroUtilisateur;
  bool fait = true;
  switch (AParametres.GenreEspace) {
    case HttpEspace_Enseignants:
      fait = Appeler("Saisie web : identifiant CAS", Article("professeur", numero),
                     [&] { ServiceProfesseur(base)->ModifierIdentifiantCAS(numero, chiffre); });
      break;
    case HttpEspace_Etudiants:
      fait = Appeler("Saisie web : identifiant CAS", Article("élève", numero),
                     [&] { ServiceEleve(base)->ModifierIdentifiantCAS(numero, chiffre); });
      break;
    case HttpEspace_Secretariat: {
      TXiCopieUtilisateur* copies = base.XiCopieUtilisateur;
      if (!copies || !copies->ArticleExiste(numero)) return;
      const uint32_t original = copies->Contenu(numero)->NoOriginal;
      fait = Appeler("Saisie web : identifiant CAS", Article("utilisateur", original), [&] {
        TRef<IServiceUtilisateur> service = GetServiceUtilisateur();
        if (!service) throw Exception("Base des utilisateurs absente");
        service->ModifierIdentifiantCAS(original, login);
      });
      break;
    }
    case HttpEspace_Appariteur:
      fait = Appeler("Saisie web : identifiant CAS", Article("personnel", numero),
                     [&] { ServicePersonnel(base)->ModifierIdentifiantCAS(numero, chiffre); });
      break;
    default:
      return;
  }
  if (!fait) Refus();
}

}  // namespace korvo
