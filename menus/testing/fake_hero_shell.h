// `FakeHeroShell`: the menus shell's face to the hero screens as a test
// hands it in (the seat `Seat()`, this shell in it): it answers the screens
// and views a test sets, and counts or records what the screens ask.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "menus/links/hero_shell_links.h"

namespace menus_testing {

// Stands in for the menus shell by plain field reads and a text log. A screen reaches it through
// the pointer from `Seat()`; its queries hand back whatever the test's public fields hold at that
// moment, and its commands change none of those fields, only append a line to `calls`. A test
// therefore sets the fields first, drives the screen, then compares `calls`, where the order of
// lines is the order of the requests.
class FakeHeroShell : public menus::HeroShellLinks {
 public:
  FakeHeroShell() { seat_.Fill(*this); }
  // The seat is filled with this very object, so a copied seat would still lead to the original;
  // copying and assigning are both ruled out.
  FakeHeroShell(const FakeHeroShell&) = delete;
  FakeHeroShell& operator=(const FakeHeroShell&) = delete;

  // The seat a screen's services take, this shell in it.
  Slot<menus::HeroShellLinks>* Seat() { return &seat_; }

  // ---- what the test sets ----
  menus::HeroDetailsLinks* details = nullptr;
  menus::TeamSelectionLinks* teamSelection = nullptr;
  bool backgroundLoaded = true;
  // This and the pointers below are borrowed and start null, and the getters pass that null on, so
  // a test sets those its screen needs and keeps their targets alive.
  const HeroDef* displayed = nullptr;
  engine::Object* detailsModel = nullptr;
  engine::Object* detailsContainer = nullptr;
  engine::VirtualCamera* camera = nullptr;
  fight::PowerCard3DHandler* itemCard = nullptr;

  // ---- what the screens asked, in order ("UpdateCurrencies", "ReloadHero hero_0001 ") ----
  std::vector<std::string> calls;

  menus::HeroDetailsLinks* HeroDetails() const override { return details; }
  menus::TeamSelectionLinks* TeamSelection() const override { return teamSelection; }
  // Null for every section, with nothing recorded.
  menus::SectionScreen* SectionScreenOf(menus::SECTIONS /*section*/) const override { return nullptr; }
  // The hero is left out of the line: eventMode true gives "SetCharacterDetailsSection event",
  // false gives "SetCharacterDetailsSection collection".
  void SetCharacterDetailsSection(const HeroDef& /*hero*/, bool eventMode) override {
    Record(std::string("SetCharacterDetailsSection ") + (eventMode ? "event" : "collection"));
  }
  void SetHeroesStore() override { Record("SetHeroesStore"); }
  void AfterClosingCharacterDetailsCaller() override { Record("AfterClosingCharacterDetailsCaller"); }
  void AfterClosingSkinPreviewer() override { Record("AfterClosingSkinPreviewer"); }
  void SetHeaderVisibility(bool shown) override { Record("SetHeaderVisibility", shown); }
  void SetSectionsVisibility(bool shown) override { Record("SetSectionsVisibility", shown); }
  void UpdateCurrencies() override { Record("UpdateCurrencies"); }
  bool CharacterBackgroundLoaded() const override { return backgroundLoaded; }
  // The body awaits nothing, so the task ends without needing further frames.
  engine::Task PrepareAndPlayCharacterCollectionCutscene(const HeroDef& /*hero*/) override {
    Record("PrepareAndPlayCharacterCollectionCutscene");
    co_return;
  }
  engine::Task ChangeCharacterDetailsPopupModel(const HeroVariantDef& /*variant*/) override {
    Record("ChangeCharacterDetailsPopupModel");
    co_return;
  }
  void Set3DHeroDetailsVisibility(bool shown) override { Record("Set3DHeroDetailsVisibility", shown); }
  void PlayMintingAnimation(bool minted) override { Record("PlayMintingAnimation", minted); }
  void PlayHeroUpgradeAnimation() override { Record("PlayHeroUpgradeAnimation"); }
  const HeroDef* HeroDisplayed() const override { return displayed; }
  engine::Object* DetailsHeroModel() const override { return detailsModel; }
  engine::Object* DetailsModelContainer() const override { return detailsContainer; }
  // The separating space is written even when `variantId` is empty, so an expected line must then
  // keep its trailing space.
  void ReloadHero(const std::string& heroDefId, const std::string& variantId) override {
    Record("ReloadHero " + heroDefId + " " + variantId);
  }
  void ReloadHeroes(bool tournamentTeam) override { Record("ReloadHeroes", tournamentTeam); }
  void ChangeHero(int index, const std::string& heroId) override {
    Record("ChangeHero " + std::to_string(index) + " " + heroId);
  }
  void SwapHeroVisors(int first, int second, const std::string& editedHeroId) override {
    Record("SwapHeroVisors " + std::to_string(first) + " " + std::to_string(second) + " " + editedHeroId);
  }
  // Each flag has its own place in the line: (false, true) reads "Handle3DHeroesVisualization -
  // show".
  void Handle3DHeroesVisualization(bool forceHide, bool forceShow) override {
    Record(std::string("Handle3DHeroesVisualization ") + (forceHide ? "hide" : "-") + " " + (forceShow ? "show" : "-"));
  }
  menus::CharacterVisorHandler* GetCharacterVisors(int /*index*/) const override { return nullptr; }
  // The spared visor is not recorded, so a test can tell only lock from unlock.
  void LockAllBasesVisuals(bool lock, const menus::CharacterVisorHandler* /*except*/) override {
    Record("LockAllBasesVisuals", lock);
  }
  void ResetHeroVisorHovers() override { Record("ResetHeroVisorHovers"); }
  engine::VirtualCamera* CharacterDetailsCamera() const override { return camera; }
  fight::PowerCard3DHandler* ItemCard3D() const override { return itemCard; }

 private:
  // Lives inside the fake, so a pointer from `Seat()` is valid only as long as the fake is.
  Slot<menus::HeroShellLinks> seat_;
  void Record(std::string call) { calls.push_back(std::move(call)); }
  // SetHeaderVisibility(false) ends up here as "SetHeaderVisibility false".
  void Record(const std::string& call, bool flag) { calls.push_back(call + (flag ? " true" : " false")); }
};

}  // namespace menus_testing
