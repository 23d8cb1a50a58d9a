#include "Librairies/ReseauKorvo/CanalOrdres.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "Librairies/LibrairiesKorvo/Encodage.h"
#include "Librairies/LibrairiesKorvo/Flux.h"
#include "Librairies/LibrairiesKorvo/Format.h"
#include "Librairies/ReseauKorvo/AttenteSynchrone.h"
#include "Librairies/ReseauKorvo/JournalReseau.h"
#include "Librairies/ReseauKorvo/Trames.h"
#include "Librairies/ReseauKorvo/TramesEnPlace.h"
#include "bases/moteur/ExceptionsNetBase.h"
#include "platform/BoucleEvenements.h"
#include "platform/OctetsRecycles.h"
#include "platform/ThreadPrincipal.h"
#include "serialisation/BinaryFormatter.h"
#include "serialisation/FluxOctets.h"

namespace korvo {

struct TCanalOrdres::TAttente {
  // The caller's order (synchronous), else the class of the order the answer is read into.
  TOrdreReseau* Ordre = nullptr;
  TClasse Classe = nullptr;
  std::string Nom;
  bool Fini = false;
  bool Perdue = false;
  TypeGenreEnregistrement Genre = GEN_Reponse;
  // The answer's body, within Octets: the received frame taken over, or a copy.
  std::vector<uint8_t> Octets;
  std::span<const uint8_t> Corps;
  // Sent without waiting, with an end to tell.
  TRappelReponse Rappel;
  ~TAttente() { RendreOctets(Octets); }
};

std::string TStatistiquesDiffusion::EnCleValeur() const {
  char texte[256];
  const double n = Diffusions ? static_cast<double>(Diffusions) : 1.0;
  std::snprintf(texte, sizeof texte,
                "diffusions=%llu\ndiffusion_destinataires=%llu\ndiffusion_us_moyenne=%.1f\ndiffusion_us_max=%lld\n"
                "diffusion_us_par_destinataire=%.2f\n",
                static_cast<unsigned long long>(Diffusions), static_cast<unsigned long long>(Destinataires),
                static_cast<double>(TotalUs) / n, static_cast<long long>(MaxUs), TotalUsParDestinataire / n);
  return texte;
}

namespace {

std::string NomDe(const TOrdreReseau& ordre) { return std::string(ordre.NomClasse()); }

// A binary formatter reading the bytes in place (they outlive it) that raises on a short read.
struct TLecteur {
  TMemoryStream Flux;
  TProprio<TBinaryFormatter> Formateur;
  TLecteur(std::span<const uint8_t> octets, IContexteSerialisation* contexte)
      : Flux(octets.data(), static_cast<int64_t>(octets.size())) {
    Formateur = TProprio<TBinaryFormatter>(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &Flux));
    Formateur->SetAvecExceptions(true);
    Formateur->SetContexteSerialisation(contexte);
  }
};

std::vector<uint8_t> EcrireObjetOrdre(TOrdreReseau& ordre, TypeClasseFormatSerialisation format) {
  TMemoryStream flux;
  {
    TProprio<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
    f->EcrireObjet(&ordre, format);
  }
  return flux.Bytes();
}

// An answer written once, straight after the room for its headers: the frame's bytes, headers not yet filled.
std::vector<uint8_t> EcrireTrameReponse(TOrdreReseau& ordre) {
  std::vector<uint8_t> trame;
  trame.reserve(256);
  trame.resize(kTeteTrameEnregistrement);
  {
    TFluxOctets flux(trame);
    TProprio<TBinaryFormatter> f(Creer<TBinaryFormatter>(&TEncodage::UTF8(), false, &flux));
    f->EcrireObjet(&ordre, TFSModeReponse::Format());
  }
  return trame;
}

// Bytes shared until written, their storage then kept for the next large answer.
std::shared_ptr<const std::vector<uint8_t>> PartagerRecyclable(std::vector<uint8_t> octets) {
  auto rendre = [](const std::vector<uint8_t>* v) {
    auto* propre = const_cast<std::vector<uint8_t>*>(v);
    RendreOctets(*propre);
    delete propre;
  };
  return std::shared_ptr<const std::vector<uint8_t>>(new std::vector<uint8_t>(std::move(octets)), rendre);
}

// Reads an order object of exactly the class `classe` (any order class when nil); nil when the bytes name none.
TProprio<TOrdreReseau> LireOrdre(std::span<const uint8_t> corps, IContexteSerialisation* contexte,
                                 TypeClasseFormatSerialisation format, TClasse classe) {
  TLecteur lecteur(corps, contexte);
  TProprio<TOrdreReseau> ordre(LireObjet<TOrdreReseau>(lecteur.Formateur.get(), format));
  if (ordre && classe && ordre->Classe() != classe)
    throw Exception(Format("classe %s au lieu de %s", {std::string(ordre->NomClasse()), std::string(classe->Nom)}));
  return ordre;
}

// The exception a peer answered with; a body that holds no order (NIL) is unreadable like any other.
TProprio<TOrdreReseau> LireExceptionRecue(std::span<const uint8_t> corps, IContexteSerialisation* contexte) {
  TProprio<TOrdreReseau> exception =
      LireOrdre(corps, contexte, TFSModeRequete::Format(), TOrdreDeclencherException::ClasseStatique());
  if (!exception) throw Exception("exception vide");
  return exception;
}

}  // namespace

TCanalOrdres::TCanalOrdres(TypeSensOrdre sens, TEmettre emettre, TRejeter rejeter)
    : FSens(sens), FEmettre(std::move(emettre)), FRejeter(std::move(rejeter)) {}

TCanalOrdres::~TCanalOrdres() {
  for (const TSuivi& s : FSuivis) s.Suivi->DesabonnerDurabilite(s.Abonnement);
}

void TCanalOrdres::AjouterSuiviCommits(ISuiviCommitsDurables* suivi) {
  plateforme::VerifierThreadPrincipal();
  for (const TSuivi& s : FSuivis)
    if (s.Suivi == suivi) return;
  std::weak_ptr<bool> vivant = FVivant;
  const uint64_t abonnement = suivi->AbonnerDurabilite([this, vivant](uint64_t, bool) {
    if (!vivant.expired()) LibererReponses();
  });
  FSuivis.push_back({suivi, abonnement});
}

void TCanalOrdres::RetirerSuiviCommits(ISuiviCommitsDurables* suivi) {
  plateforme::VerifierThreadPrincipal();
  for (auto it = FSuivis.begin(); it != FSuivis.end(); ++it)
    if (it->Suivi == suivi) {
      suivi->DesabonnerDurabilite(it->Abonnement);
      FSuivis.erase(it);
      break;
    }
  for (TReponseRetenue& r : FRetenues)
    std::erase_if(r.Commits, [suivi](const auto& commit) { return commit.first == suivi; });
  LibererReponses();
}

void TCanalOrdres::LibererReponses() {
  while (!FRetenues.empty()) {
    TReponseRetenue& r = FRetenues.front();
    bool pret = true;
    bool perdu = false;
    for (const auto& [suivi, commit] : r.Commits)
      if (commit > suivi->DernierCommitDurable()) {
        if (suivi->CommitsEnEchec())
          perdu = true;
        else
          pret = false;
      }
    if (!pret && !perdu) return;
    TReponseRetenue reponse = std::move(r);
    FRetenues.pop_front();
    if (perdu && reponse.Entete.Genre == GEN_Reponse) {
      // What it answers may rest on changes the file will never hold.
      try {
        LeverErreurNet<EExceptionArretServeurNecessaire>(LireChaine(CanalOrdres_RS_CommitNonDurable));
      } catch (...) {
        reponse.Entete.Genre = GEN_Exception;
        reponse.Corps = CorpsExceptionCourante();
      }
    }
    FEmettre(reponse.Ident, reponse.Entete, reponse.Corps);
  }
}

void TCanalOrdres::EnvoyerAvecRappel(uint32_t ident, TOrdreReseau& ordre, int32_t options, TRappelReponse rappel) {
  if (!ordre.EstSynchrone()) throw Exception(Format(CanalOrdres_RS_EnvoiImpossible, {ident, NomDe(ordre)}));
  Envoyer(ident, ordre, true, options);
  TConnexion& connexion = FConnexions[ident];
  connexion.Attentes.at(connexion.DernierId)->Rappel = std::move(rappel);
}

uint32_t TCanalOrdres::NouvelId(uint32_t ident) {
  TConnexion& connexion = FConnexions[ident];
  do {
    ++connexion.DernierId;
  } while (connexion.DernierId == 0 || connexion.Attentes.contains(connexion.DernierId));
  connexion.Abandonnees.erase(connexion.DernierId);
  return connexion.DernierId;
}

size_t TCanalOrdres::RequetesEnAttente(uint32_t ident) const {
  auto it = FConnexions.find(ident);
  return it == FConnexions.end() ? 0 : it->second.Attentes.size();
}

std::vector<uint8_t> TCanalOrdres::EcrireRequete(TOrdreReseau& ordre) {
  return EcrireObjetOrdre(ordre, TFSModeRequete::Format());
}

// ---- Sending ----

void TCanalOrdres::Envoyer(uint32_t ident, TOrdreReseau& ordre, bool asynchrone, int32_t options) {
  plateforme::VerifierThreadPrincipal("TCanalOrdres::Envoyer");
  const std::string nom = NomDe(ordre);
  const bool requete = ordre.EstSynchrone();
  if (requete && !asynchrone && TAttenteSynchrone::Profondeur() >= kImbricationMaxAttentes)
    throw EExceptionReseau(Format(AttenteSynchrone_RS_TropImbriquees, {kImbricationMaxAttentes}));
  if (requete && RequetesEnAttente(ident) >= kMaxRequetesEnAttente)
    throw EExceptionReseau(Format(CanalOrdres_RS_TropDeRequetes, {ident}));
  const std::vector<uint8_t> corps = EcrireRequete(ordre);
  const uint32_t id = requete ? NouvelId(ident) : 0;
  const TypeEnteteEnregistrement entete{OT_Ordre, requete ? GEN_Requete : GEN_Commande, id,
                                        static_cast<uint32_t>(options)};
  if (!FEmettre(ident, entete, corps))
    throw EExceptionReseauConnexion(Format(CanalOrdres_RS_EnvoiImpossible, {ident, nom}));
  if (!requete) return;
  auto attente = std::make_shared<TAttente>();
  attente->Nom = nom;
  TConnexion& connexion = FConnexions[ident];
  connexion.Fermee = false;
  connexion.Attentes[id] = attente;
  if (asynchrone) {
    attente->Classe = ordre.Classe();
    return;
  }
  attente->Ordre = &ordre;
  try {
    TAttenteSynchrone::Attendre([&] { return attente->Fini; }, nom);
  } catch (...) {
    // Given up (delay, or a failure of what ran meanwhile): a late answer is dropped quietly.
    if (auto it = FConnexions.find(ident); it != FConnexions.end() && it->second.Attentes.erase(id))
      it->second.Abandonnees.insert(id);
    throw;
  }
  if (attente->Perdue) throw EExceptionReseauConnexion(Format(CanalOrdres_RS_ConnexionPerdue, {ident, nom}));
  switch (attente->Genre) {
    case GEN_Reponse: {
      try {
        TLecteur lecteur(attente->Corps, FContexte.get());
        std::string classe;
        lecteur.Formateur->LireString(classe);
        if (classe != ordre.GetMetaInfoClasse()->GetNom()) throw Exception(classe);
        ordre.DeserialiserReponse(lecteur.Formateur.get(), TFSModeReponse::Format());
      } catch (const Exception& e) {
        JournaliserReseau(TypePrioriteJournalReseau::Anomalie, Format(CanalOrdres_RS_ReponseIllisible, {nom}),
                          e.Message());
        throw EExceptionReseau(Format(CanalOrdres_RS_ReponseIllisible, {nom}));
      }
      ordre.ApresReponse();
      return;
    }
    case GEN_Exception: {
      TProprio<TOrdreReseau> exception;
      try {
        exception = LireExceptionRecue(attente->Corps, FContexte.get());
      } catch (const Exception& e) {
        JournaliserReseau(TypePrioriteJournalReseau::Anomalie, Format(CanalOrdres_RS_ReponseIllisible, {nom}),
                          e.Message());
        throw EExceptionReseau(Format(CanalOrdres_RS_ReponseIllisible, {nom}));
      }
      static_cast<TOrdreDeclencherException*>(exception.get())->Lever();
    }
    default:
      throw EExceptionReseauRefus(Format(CanalOrdres_RS_OrdreRefuse, {nom}));
  }
}

size_t TCanalOrdres::Diffuser(const std::vector<uint32_t>& idents, TOrdreReseau& ordre, int32_t options) {
  plateforme::VerifierThreadPrincipal("TCanalOrdres::Diffuser");
  if (idents.empty()) return 0;
  const std::vector<uint8_t> corps = EcrireRequete(ordre);
  const TypeEnteteEnregistrement entete{OT_Ordre, GEN_Commande, 0, static_cast<uint32_t>(options)};
  size_t n = 0;
  if (FEmettreTrame) {
    // One record, one frame (compressed once when large), shared by each connection's queue. Released by the last
    // link to write it (on the loop): the fan-out's end.
    const auto debut = std::chrono::steady_clock::now();
    auto destinataires = std::make_shared<size_t>(0);
    std::shared_ptr<std::vector<uint8_t>> faite(
        new std::vector<uint8_t>(), [statistiques = FDiffusion, debut, destinataires](std::vector<uint8_t>* octets) {
          delete octets;
          if (*destinataires == 0) return;
          const int64_t us =
              std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - debut).count();
          ++statistiques->Diffusions;
          statistiques->Destinataires += *destinataires;
          statistiques->TotalUs += us;
          statistiques->MaxUs = std::max(statistiques->MaxUs, us);
          statistiques->TotalUsParDestinataire += static_cast<double>(us) / static_cast<double>(*destinataires);
        });
    AjouterTrameEnregistrement(*faite, entete, corps, SeuilCompression());
    const std::shared_ptr<const std::vector<uint8_t>> trame = std::move(faite);
    for (uint32_t ident : idents)
      if (FEmettreTrame(ident, trame)) ++n;
    *destinataires = n;
    return n;
  }
  for (uint32_t ident : idents)
    if (FEmettre(ident, entete, corps)) ++n;
  return n;
}

// ---- Receiving ----

void TCanalOrdres::Recevoir(uint32_t ident, const TypeEnteteEnregistrement& entete, std::span<const uint8_t> corps) {
  plateforme::VerifierThreadPrincipal("TCanalOrdres::Recevoir");
  switch (entete.Genre) {
    case GEN_Commande:
    case GEN_Requete:
      RecevoirOrdre(ident, entete, corps);
      return;
    case GEN_Reponse:
    case GEN_Exception:
    case GEN_Refus:
      RecevoirReponse(ident, entete, corps);
      return;
  }
  FRejeter(ident, "genre d'enregistrement inconnu", true);
}

void TCanalOrdres::Repondre(uint32_t ident, uint32_t idRequete, TypeGenreEnregistrement genre,
                            std::span<const uint8_t> corps) {
  const TypeEnteteEnregistrement entete{OT_Ordre, genre, idRequete, 0};
  bool retenir = !FRetenues.empty();  // after the answers held before it
  std::vector<std::pair<ISuiviCommitsDurables*, uint64_t>> commits;
  for (const TSuivi& s : FSuivis) {
    const uint64_t dernier = s.Suivi->DernierCommit();
    commits.emplace_back(s.Suivi, dernier);
    if (dernier > s.Suivi->DernierCommitDurable()) retenir = true;
  }
  if (!retenir) {
    FEmettre(ident, entete, corps);
    return;
  }
  FRetenues.push_back({ident, entete, std::vector<uint8_t>(corps.begin(), corps.end()), std::move(commits)});
  LibererReponses();  // a base that failed answers at once
}

void TCanalOrdres::RepondreException(uint32_t ident, uint32_t idRequete) {
  Repondre(ident, idRequete, GEN_Exception, CorpsExceptionCourante());
}

std::vector<uint8_t> TCanalOrdres::CorpsExceptionCourante() {
  std::unique_ptr<TOrdreDeclencherException> exception = TOrdreDeclencherException::DepuisExceptionCourante();
  std::vector<uint8_t> corps;
  try {
    corps = EcrireObjetOrdre(*exception, TFSModeRequete::Format());
  } catch (const std::exception& e) {
    // An exception whose own form cannot be written goes back as its message.
    try {
      throw EExceptionSerialisable(exception->GetException() ? exception->GetException()->Message() : e.what());
    } catch (...) {
      exception = TOrdreDeclencherException::DepuisExceptionCourante();
    }
    corps = EcrireObjetOrdre(*exception, TFSModeRequete::Format());
  }
  return corps;
}

void TCanalOrdres::RecevoirOrdre(uint32_t ident, const TypeEnteteEnregistrement& entete,
                                 std::span<const uint8_t> corps) {
  const bool requete = entete.Genre == GEN_Requete;
  if (FConnexions[ident].EnExecution >= kMaxRequetesEnAttente) {
    if (requete) Repondre(ident, entete.IdRequete, GEN_Refus, {});
    FRejeter(ident, "trop d'ordres en attente", false);
    return;
  }
  auto ordre = std::make_shared<TProprio<TOrdreReseau>>();
  try {
    *ordre = LireOrdre(corps, FContexte.get(), TFSModeRequete::Format(), nullptr);
  } catch (const std::exception& e) {
    FRejeter(ident, Format("ordre illisible : %s", {std::string(e.what())}), true);
    return;
  }
  if (!*ordre) {
    FRejeter(ident, "ordre vide", true);
    return;
  }
  // Exceptions only come back as answers; an order runs only on the side it is meant for.
  if (dynamic_cast<TOrdreDeclencherException*>(ordre->get()) || !((*ordre)->SensAutorise() & FSens)) {
    FRejeter(ident, Format("ordre %s refusé de ce côté", {NomDe(**ordre)}), true);
    return;
  }
  TConnexion& connexion = FConnexions[ident];
  connexion.Fermee = false;
  ++connexion.EnExecution;
  ++FEnCours;
  if (connexion.Prets.empty()) FTour.push_back(ident);
  connexion.Prets.emplace_back(entete, std::move(ordre));
  // One message per order: each runs the next connection's first ready order.
  std::weak_ptr<bool> vivant = FVivant;
  plateforme::TBoucleEvenements::Principale().Poster([this, vivant] {
    if (!vivant.expired()) ExecuterSuivant();
  });
}

void TCanalOrdres::ExecuterSuivant() {
  if (FTour.empty()) return;
  const uint32_t ident = FTour.front();
  FTour.pop_front();
  auto it = FConnexions.find(ident);
  if (it == FConnexions.end() || it->second.Prets.empty()) return;
  auto [entete, ordre] = std::move(it->second.Prets.front());
  it->second.Prets.pop_front();
  if (!it->second.Prets.empty()) FTour.push_back(ident);
  --FEnCours;
  if (it->second.EnExecution > 0) --it->second.EnExecution;
  if (it->second.EnExecution == 0 && it->second.Fermee && it->second.Attentes.empty()) FConnexions.erase(it);
  ExecuterOrdre(ident, entete, **ordre);
}

void TCanalOrdres::ExecuterOrdre(uint32_t ident, const TypeEnteteEnregistrement& entete, TOrdreReseau& ordre) {
  const bool requete = entete.Genre == GEN_Requete;
  const std::string nom = NomDe(ordre);
  if (FAdmettre && !FAdmettre(ident, nom, entete.Options, requete, ordre)) {
    if (requete) Repondre(ident, entete.IdRequete, GEN_Refus, {});
    return;
  }
  ordre.SetIdentifiantConnexion(ident);
  if (FInterlocuteurDe) ordre.SetInterlocuteur(FInterlocuteurDe(ident).get());
  std::weak_ptr<bool> vivant = FVivant;
  try {
    const std::function<void()> executer = [&ordre] { ordre.Executer(); };
    if (FExecuter)
      FExecuter(ident, executer);
    else
      executer();
  } catch (...) {
    try {
      throw;
    } catch (const std::exception& e) {
      JournaliserReseau(TypePrioriteJournalReseau::Avertissement,
                        Format("Échec de l'ordre %s de la connexion %d", {nom, ident}), e.what());
    } catch (...) {
      JournaliserReseau(TypePrioriteJournalReseau::Avertissement,
                        Format("Échec de l'ordre %s de la connexion %d", {nom, ident}));
    }
    if (requete && !vivant.expired()) RepondreException(ident, entete.IdRequete);
    return;
  }
  if (vivant.expired() || !requete) return;
  std::vector<uint8_t> trame;
  try {
    trame = EcrireTrameReponse(ordre);
  } catch (...) {
    RepondreException(ident, entete.IdRequete);
    return;
  }
  // Nothing held before it and no commit to wait for: framed where it was written, the body not copied again (the
  // bytes FEmettre would frame). Otherwise the usual way, held if need be.
  bool telleQuelle = FEmettreTrame && FRetenues.empty();
  for (const TSuivi& s : FSuivis)
    if (s.Suivi->DernierCommit() > s.Suivi->DernierCommitDurable()) telleQuelle = false;
  if (telleQuelle) {
    TerminerTrameEnregistrement({OT_Ordre, GEN_Reponse, entete.IdRequete, 0}, trame, SeuilCompression());
    FEmettreTrame(ident, PartagerRecyclable(std::move(trame)));
    return;
  }
  Repondre(ident, entete.IdRequete, GEN_Reponse, std::span<const uint8_t>(trame).subspan(kTeteTrameEnregistrement));
}

void TCanalOrdres::RecevoirReponse(uint32_t ident, const TypeEnteteEnregistrement& entete,
                                   std::span<const uint8_t> corps) {
  auto itConnexion = FConnexions.find(ident);
  if (itConnexion == FConnexions.end()) {
    FRejeter(ident, "réponse sans requête", true);
    return;
  }
  TConnexion& connexion = itConnexion->second;
  auto it = connexion.Attentes.find(entete.IdRequete);
  if (it == connexion.Attentes.end()) {
    if (connexion.Abandonnees.erase(entete.IdRequete)) return;
    FRejeter(ident, Format("réponse sans requête (%d)", {entete.IdRequete}), true);
    return;
  }
  std::shared_ptr<TAttente> attente = it->second;
  connexion.Attentes.erase(it);
  attente->Genre = entete.Genre;
  // The frame the link reassembled is taken over when it can be (a large answer): the body then still points into it.
  if (PrendreChargeRecue(corps, attente->Octets)) {
    attente->Corps = corps;
  } else {
    attente->Octets.assign(corps.begin(), corps.end());
    attente->Corps = attente->Octets;
  }
  attente->Fini = true;
  if (!attente->Ordre) TraiterReponseAsynchrone(ident, *attente);
}

void TCanalOrdres::TraiterReponseAsynchrone(uint32_t ident, TAttente& attente) {
  TProprio<TOrdreReseau> reponse;
  std::string erreur;
  try {
    switch (attente.Genre) {
      case GEN_Reponse: {
        reponse = LireOrdre(attente.Corps, FContexte.get(), TFSModeReponse::Format(), attente.Classe);
        if (!reponse) throw Exception("réponse vide");
        reponse->SetIdentifiantConnexion(ident);
        reponse->ApresReponse();
        break;
      }
      case GEN_Exception: {
        TProprio<TOrdreReseau> exception = LireExceptionRecue(attente.Corps, FContexte.get());
        static_cast<TOrdreDeclencherException*>(exception.get())->Lever();
      }
      default:
        throw EExceptionReseauRefus(Format(CanalOrdres_RS_OrdreRefuse, {attente.Nom}));
    }
  } catch (const std::exception& e) {
    reponse = nullptr;
    erreur = e.what();
    if (!attente.Rappel)
      JournaliserReseau(TypePrioriteJournalReseau::Avertissement,
                        Format("Requête %s sans suite sur la connexion %d", {attente.Nom, ident}), erreur);
  }
  if (attente.Rappel) attente.Rappel(reponse.get(), erreur);
}

void TCanalOrdres::ConnexionFermee(uint32_t ident) {
  auto it = FConnexions.find(ident);
  if (it == FConnexions.end()) return;
  std::vector<std::shared_ptr<TAttente>> rappels;
  for (auto& [id, attente] : it->second.Attentes) {
    attente->Perdue = true;
    attente->Fini = true;
    if (attente->Rappel) rappels.push_back(attente);
  }
  // A connection whose orders still wait for their turn keeps its count until they have run.
  if (it->second.EnExecution == 0) {
    FConnexions.erase(it);
  } else {
    it->second.Attentes.clear();
    it->second.Fermee = true;
  }
  for (const auto& attente : rappels)
    attente->Rappel(nullptr, Format(CanalOrdres_RS_ConnexionPerdue, {ident, attente->Nom}));
}

}  // namespace korvo
