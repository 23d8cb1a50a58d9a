#include "bases/moteur/EcrivainCommits.h"

#include <algorithm>
#include <cstdio>
#include <exception>

#include "platform/BoucleEvenements.h"
#include "platform/ThreadPrincipal.h"

namespace korvo {

namespace {

std::string TexteExceptionCourante() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "exception inconnue";
  }
}

}  // namespace

TEcrivainCommits::TEcrivainCommits(TAjouter ajouter, TReouvrir reouvrir, TSurDurable surDurable, TSurEchec surEchec,
                                   TSurReprise surReprise, TAbandonner abandonner)
    : FAjouter(std::move(ajouter)),
      FReouvrir(std::move(reouvrir)),
      FSurDurable(std::move(surDurable)),
      FSurEchec(std::move(surEchec)),
      FSurReprise(std::move(surReprise)),
      FAbandonner(std::move(abandonner)) {
  FThread = std::thread([this] { Boucle(); });
}

TEcrivainCommits::~TEcrivainCommits() {
  {
    std::unique_lock verrou(FVerrou);
    FArret = true;
  }
  FTravail.notify_all();
  FThread.join();
}

uint64_t TEcrivainCommits::Soumettre(std::vector<uint8_t> octets, int64_t position) {
  plateforme::VerifierThreadPrincipal();
  if (EnEchec()) return 0;
  const uint64_t sequence = ++FDernierSoumis;
  {
    std::unique_lock verrou(FVerrou);
    FFile.push_back({sequence, position, std::move(octets)});
  }
  FTravail.notify_one();
  return sequence;
}

bool TEcrivainCommits::Drainer() {
  plateforme::VerifierThreadPrincipal();
  std::unique_lock verrou(FVerrou);
  FFini.wait(verrou, [this] { return (FFile.empty() && !FEnEcriture) || EnEchec(); });
  return !EnEchec();
}

std::string TEcrivainCommits::TStatistiques::EnCleValeur() const {
  char moyenne[32];
  std::snprintf(moyenne, sizeof moyenne, "%.2f", Lots ? static_cast<double>(Commits) / static_cast<double>(Lots) : 0.0);
  return "commits=" + std::to_string(Commits) + "\necritures=" + std::to_string(Lots) +
         "\ncommits_par_ecriture=" + moyenne + "\nplus_grand_lot=" + std::to_string(PlusGrandLot) +
         "\noctets=" + std::to_string(Octets) + "\n";
}

std::pair<std::string, std::string> TEcrivainCommits::TextesEchec() const {
  std::unique_lock verrou(FVerrou);
  return FTextesEchec;
}

TEcrivainCommits::TStatistiques TEcrivainCommits::Statistiques() const {
  std::unique_lock verrou(FVerrou);
  return FStatistiques;
}

void TEcrivainCommits::Poster(std::function<void()> tache) {
  std::weak_ptr<bool> vivant = FVivant;
  plateforme::TBoucleEvenements::Principale().Poster([vivant, tache = std::move(tache)] {
    if (!vivant.expired()) tache();
  });
}

void TEcrivainCommits::Boucle() {
  for (;;) {
    std::vector<TEnregistrement> lot;
    {
      std::unique_lock verrou(FVerrou);
      FTravail.wait(verrou, [this] { return FArret || !FFile.empty(); });
      if (FFile.empty()) return;  // stopping, nothing left
      // Every record waiting that follows the previous one in the file: one write.
      do {
        if (!lot.empty() &&
            FFile.front().Position != lot.back().Position + static_cast<int64_t>(lot.back().Octets.size()))
          break;
        lot.push_back(std::move(FFile.front()));
        FFile.pop_front();
      } while (!FFile.empty());
      FEnEcriture = true;
    }
    const bool reussi = EcrireLot(lot);
    {
      std::unique_lock verrou(FVerrou);
      FEnEcriture = false;
      if (!reussi) FFile.clear();  // nothing after a failed batch is written
    }
    FFini.notify_all();
  }
}

bool TEcrivainCommits::EcrireLot(std::vector<TEnregistrement>& lot) {
  std::vector<uint8_t> octets;
  const std::vector<uint8_t>* ecrits = &lot.front().Octets;
  if (lot.size() > 1) {
    size_t taille = 0;
    for (const TEnregistrement& e : lot) taille += e.Octets.size();
    octets.reserve(taille);
    for (const TEnregistrement& e : lot) octets.insert(octets.end(), e.Octets.begin(), e.Octets.end());
    ecrits = &octets;
  }
  const int64_t position = lot.front().Position;
  std::string premiere;
  try {
    FAjouter(ecrits->data(), ecrits->size(), position);
  } catch (...) {
    premiere = TexteExceptionCourante();
    try {
      FReouvrir();
      FAjouter(ecrits->data(), ecrits->size(), position);
    } catch (...) {
      std::string seconde = TexteExceptionCourante();
      if (FAbandonner) try {
          FAbandonner(position);
        } catch (...) {
          seconde += " ; " + TexteExceptionCourante();
        }
      {
        std::unique_lock verrou(FVerrou);
        FTextesEchec = {premiere, seconde};
        FEchec.store(true, std::memory_order_release);
      }
      Poster([this, premiere, seconde] {
        if (FSurEchec) FSurEchec(premiere, seconde);
      });
      return false;
    }
    Poster([this, premiere] {
      if (FSurReprise) FSurReprise(premiere);
    });
  }
  const uint64_t sequence = lot.back().Sequence;
  {
    std::unique_lock verrou(FVerrou);
    FStatistiques.Commits += lot.size();
    FStatistiques.Lots += 1;
    FStatistiques.PlusGrandLot = std::max<uint64_t>(FStatistiques.PlusGrandLot, lot.size());
    FStatistiques.Octets += ecrits->size();
    FDurable.store(sequence, std::memory_order_release);
  }
  Poster([this, sequence] {
    if (FSurDurable) FSurDurable(sequence);
  });
  return true;
}

}  // namespace korvo
