// Building the store's shop from a list of 300 items headless: the split
// and sort into the six tabs, every tab's slots made from their templates
// and filled, the tabs laid out and their scroll positions computed, then
// the shop torn down again for the next build.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/harness.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_node.h"
#include "menus/shop/shop_catalogue.h"
#include "menus/shop/shop_layout.h"
#include "menus/shop/shop_manager.h"
#include "menus/shop/ui_shop_manager.h"

namespace {

using Item = Model::ShopItemInstanceData;

// 300 items over every tab: offers (a third featured), skins, chests and
// the two currency packs, with prices and sizes spread out.
Model::GetShopItemsResponse Items() {
  Model::GetShopItemsResponse response;
  response.m_ShopItems.emplace();
  for (int i = 0; i < 300; ++i) {
    Item item;
    item.m_Id = "shop_" + std::to_string(i);
    const int kind = i % 5;
    item.m_Type = kind == 0   ? Item::ShopItemType::OFFERS
                  : kind == 1 ? Item::ShopItemType::SKINS
                  : kind == 2 ? Item::ShopItemType::CHESTS
                              : Item::ShopItemType::CURRENCY;
    item.m_Size = static_cast<Item::ShopItemSize>(1 + i % 3);
    if (kind == 0 && i % 3 == 0) item.m_FeaturedSize = Item::ShopItemSize::MEDIUM;
    const Raid::ItemType line = kind == 3 ? Raid::ItemType::HARD_CURRENCY : Raid::ItemType::SOFT_CURRENCY;
    item.m_Items = std::make_shared<std::vector<Item::ShopItem>>(
        std::vector<Item::ShopItem>{{std::nullopt, 100 + i, line}, {std::nullopt, i, Raid::ItemType::HARD_CURRENCY}});
    item.m_Costs.Add(i % 2 == 0 ? "SOFT" : "HARD", static_cast<float>(10 + (i * 37) % 500));
    response.m_ShopItems->push_back(std::move(item));
  }
  return response;
}

void BM_BuildShop(benchmark::State& state) {
  engine::Harness harness;
  harness.SetScreen(1920, 1080);
  engine::Engine& engine = harness.GetEngine();
  engine::Object& canvas = engine.CreateObject("Canvas");
  canvas.Add<engine::Canvas>();
  canvas.Add<engine::RectNode>().SetSizeDelta({1920.0f, 1080.0f});
  engine::Object& section = engine.CreateObject("Store", &canvas);
  menus::BuildShopSection(section, menus::ShopServices{});
  harness.Step();
  menus::UIShopManager& view = *section.Get<menus::UIShopManager>();
  const Model::GetShopItemsResponse response = Items();
  menus::ShopContext context;
  context.maxElo = 1000;
  for (auto _ : state) {
    const menus::ShopLists lists = menus::BuildShopLists(response, context);
    view.GenerateShopSlots(lists, context);
    view.CalculateTabsPosition();
    benchmark::DoNotOptimize(view.m_ShopStock.size());
    state.PauseTiming();
    view.DestroyAll();
    harness.Step();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildShop)->Unit(benchmark::kMillisecond);

}  // namespace
