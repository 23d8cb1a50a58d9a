#include "Librairies/ReseauKorvo/OrdresControleur.h"

#include <map>

#include "Librairies/LibrairiesKorvo/Idiomes/UneSeuleFois.h"
#include "Librairies/ReseauKorvo/Interlocuteurs.h"
#include "serialisation/Erreur.h"

namespace korvo {

KORVO_RS(OrdresControleur, TailleInvalide, "Ordre du contrôleur : taille de données invalide");

namespace {

void EcrireOctets(IFormatter* formateur, const TypeOctets& octets) {
  formateur->EcrireLongWord(static_cast<uint32_t>(octets.size()));
  if (!octets.empty()) formateur->EcrireBuffer(octets.data(), static_cast<int32_t>(octets.size()));
}

void LireOctets(IFormatter* formateur, TypeOctets& octets, uint32_t maximum) {
  uint32_t taille = 0;
  formateur->LireLongWord(taille);
  if (taille > maximum || taille > formateur->GetFlux()->Restant())
    throw EExceptionReseau(LireChaine(OrdresControleur_RS_TailleInvalide));
  octets.resize(taille);
  if (taille > 0) formateur->LireBuffer(octets.data(), static_cast<int32_t>(taille));
}

struct TAttenteJeton {
  const void* Proprietaire;
  TRequeteJetonConnexion::TSuite Suite;
};

std::map<uint32_t, TAttenteJeton>& AttentesJetons() {
  static std::map<uint32_t, TAttenteJeton> attentes;
  return attentes;
}

}  // namespace

// ---- Copy of the user base ----

void TCommandeCopieBaseUtilisateurs::Executer() {
  auto* interlocuteur = dynamic_cast<TInterlocuteurServeur*>(GetInterlocuteur());
  auto* recepteur =
      interlocuteur ? dynamic_cast<IRecepteurCopieBaseUtilisateurs*>(interlocuteur->GetCommuniquant()) : nullptr;
  if (!recepteur) throw EExceptionReseau("Copie de la base des utilisateurs reçue sans destinataire");
  recepteur->RecevoirCopieBaseUtilisateurs(Octets);
}

void TCommandeCopieBaseUtilisateurs::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::SerialiserRequete(formateur, format);
  EcrireOctets(formateur, Octets);
}

void TCommandeCopieBaseUtilisateurs::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::DeserialiserRequete(formateur, format);
  LireOctets(formateur, Octets, kTailleMaxCopieBaseUtilisateurs);
}

// ---- Tokens of a data server's clients ----

uint32_t TRequeteJetonConnexion::AttendreReponse(const void* proprietaire, TSuite suite) {
  static uint32_t dernier = 0;
  const uint32_t numero = ++dernier == 0 ? ++dernier : dernier;
  AttentesJetons()[numero] = {proprietaire, std::move(suite)};
  return numero;
}

void TRequeteJetonConnexion::EchouerAttentes(const void* proprietaire) {
  std::vector<TSuite> suites;
  auto& attentes = AttentesJetons();
  for (auto it = attentes.begin(); it != attentes.end();) {
    if (it->second.Proprietaire == proprietaire) {
      suites.push_back(std::move(it->second.Suite));
      it = attentes.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& suite : suites) suite(ControleurInjoignable, 0);
}

size_t TRequeteJetonConnexion::AttentesEnCours() { return AttentesJetons().size(); }

void TRequeteJetonConnexion::Executer() {
  TRef<IControleurServeursDonnees> controleur = GetControleurServeursDonnees();
  IdentControleur = 0;
  Resultat = controleur ? controleur->PrendreJetonClient(GetIdentifiantConnexion(), IdentLocal, Adresse,
                                                         static_cast<TypeGenreJeton>(Genre), IdentControleur)
                        : ControleurInjoignable;
}

void TRequeteJetonConnexion::ApresReponse() {
  auto& attentes = AttentesJetons();
  const auto it = attentes.find(Numero);
  if (it == attentes.end()) return;
  TSuite suite = std::move(it->second.Suite);
  attentes.erase(it);
  const auto resultat =
      Resultat <= kDernierResultatLogin ? static_cast<TypeResultatReponseLogin>(Resultat) : LoginRefuse;
  suite(resultat, resultat == LoginOk ? IdentControleur : 0);
}

void TRequeteJetonConnexion::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserRequete(formateur, format);
  formateur->EcrireLongWord(Numero);
  formateur->EcrireLongWord(IdentLocal);
  formateur->EcrireString(Adresse);
  formateur->EcrireByte(Genre);
}

void TRequeteJetonConnexion::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserRequete(formateur, format);
  formateur->LireLongWord(Numero);
  formateur->LireLongWord(IdentLocal);
  formateur->LireString(Adresse);
  formateur->LireByte(Genre);
  if (Genre > GJ_SPR) throw EExceptionReseau(LireChaine(OrdresControleur_RS_TailleInvalide));
}

void TRequeteJetonConnexion::SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserReponse(formateur, format);
  formateur->EcrireLongWord(Numero);
  formateur->EcrireByte(Resultat);
  formateur->EcrireLongWord(IdentControleur);
}

void TRequeteJetonConnexion::DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserReponse(formateur, format);
  formateur->LireLongWord(Numero);
  formateur->LireByte(Resultat);
  formateur->LireLongWord(IdentControleur);
}

void TCommandeRendreJetonConnexion::Executer() {
  if (TRef<IControleurServeursDonnees> controleur = GetControleurServeursDonnees())
    controleur->RendreJetonClient(GetIdentifiantConnexion(), IdentLocal);
}

void TCommandeRendreJetonConnexion::SerialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::SerialiserRequete(formateur, format);
  formateur->EcrireLongWord(IdentLocal);
}

void TCommandeRendreJetonConnexion::DeserialiserRequete(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TCommandeReseau::DeserialiserRequete(formateur, format);
  formateur->LireLongWord(IdentLocal);
}

// ---- Profile information ----

void TRequeteInfosProfils::Executer() {
  TRef<IControleurServeursDonnees> controleur = GetControleurServeursDonnees();
  if (!controleur) throw EExceptionReseau("Aucun contrôleur ne répond aux demandes d'informations de profils");
  Serveurs = controleur->InfosProfils(GetIdentifiantConnexion(), ListePubliee);
}

void TRequeteInfosProfils::SerialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::SerialiserReponse(formateur, format);
  formateur->EcrireGuid(ListePubliee);
  formateur->EcrireLongWord(static_cast<uint32_t>(Serveurs.size()));
  for (const TypeInfosProfilServeur& s : Serveurs) {
    formateur->EcrireLongWord(s.Ident);
    formateur->EcrireString(s.GUID);
    formateur->EcrireString(s.NomSysteme);
    formateur->EcrireString(s.NomPublie);
    formateur->EcrireByte(s.Etat);
  }
}

void TRequeteInfosProfils::DeserialiserReponse(IFormatter* formateur, TypeClasseFormatSerialisation format) {
  TRequeteReseau::DeserialiserReponse(formateur, format);
  formateur->LireGuid(ListePubliee);
  uint32_t nombre = 0;
  formateur->LireLongWord(nombre);
  // Each entry takes at least 17 bytes: a count past what the body holds is a lie.
  if (nombre > kMaxInfosProfils || nombre > formateur->GetFlux()->Restant() / 17)
    throw EExceptionReseau(LireChaine(OrdresControleur_RS_TailleInvalide));
  Serveurs.assign(nombre, {});
  for (TypeInfosProfilServeur& s : Serveurs) {
    formateur->LireLongWord(s.Ident);
    formateur->LireString(s.GUID);
    formateur->LireString(s.NomSysteme);
    formateur->LireString(s.NomPublie);
    formateur->LireByte(s.Etat);
  }
}

void InitialiserOrdresControleur() {
  UneSeuleFois([] {
    InitialiserOrdreReseau();
    InitialiserErreur();
    DeclarerMetaInfoClasse<TCommandeCopieBaseUtilisateurs>();
    DeclarerMetaInfoClasse<TRequeteJetonConnexion>();
    DeclarerMetaInfoClasse<TCommandeRendreJetonConnexion>();
    DeclarerMetaInfoClasse<TRequeteInfosProfils>();
  });
}

}  // namespace korvo
