"""The celebration bursts shared by the treatments, and the achievement pop-up's burst.

Sizes are in points of the particle node (the treatments add it unscaled or at 0.8 - 1.2)."""


def particles():
    return [
        # first celebration particle: a fountain of golden and coloured stars that falls back
        ("celebrate_1.json", {
            "texture": "particle_star.png", "duration": 0.3, "emissionRate": 220, "maxParticles": 70,
            "life": 1.5, "lifeVar": 0.4, "angle": 90, "angleVar": 70, "speed": 460, "speedVar": 140,
            "gravityY": -720, "startSize": 42, "startSizeVar": 14, "endSize": 20, "endSizeVar": 8,
            "startSpin": 0, "startSpinVar": 180, "endSpin": 360, "endSpinVar": 240,
            "startColor": [1.0, 0.82, 0.3, 1.0], "startColorVar": [0.0, 0.18, 0.3, 0.0],
            "endColor": [1.0, 0.6, 0.55, 0.0], "endColorVar": [0.0, 0.2, 0.2, 0.0],
            "posVarX": 24, "posVarY": 12,
        }),
        # second celebration particle: a swirling ring of pink, gold and blue sparkles opening outwards
        ("celebrate_2.json", {
            "texture": "particle_sparkle.png", "mode": "radial", "duration": 0.4, "emissionRate": 150,
            "maxParticles": 60, "life": 1.1, "lifeVar": 0.3, "angle": 90, "angleVar": 180,
            "startRadius": 10, "startRadiusVar": 6, "endRadius": 190, "endRadiusVar": 50,
            "rotatePerSecond": 120, "rotatePerSecondVar": 40, "startSize": 46, "startSizeVar": 14,
            "endSize": 12, "endSizeVar": 6, "startSpin": 0, "startSpinVar": 45, "endSpin": 90,
            "endSpinVar": 45, "startColor": [1.0, 0.62, 0.85, 1.0], "startColorVar": [0.0, 0.3, 0.15, 0.0],
            "endColor": [0.6, 0.8, 1.0, 0.0], "endColorVar": [0.1, 0.1, 0.0, 0.0], "additive": False,
        }),
        # the achievement icon's burst: a quick spray of gold sparkles and little hearts
        ("achievement_burst.json", {
            "texture": "particle_sparkle.png", "duration": 0.2, "emissionRate": 200, "maxParticles": 40,
            "life": 0.9, "lifeVar": 0.3, "angle": 90, "angleVar": 180, "speed": 220, "speedVar": 70,
            "gravityY": -240, "startSize": 34, "startSizeVar": 10, "endSize": 8, "endSizeVar": 4,
            "startSpinVar": 90, "endSpin": 180, "startColor": [1.0, 0.8, 0.25, 1.0],
            "startColorVar": [0.0, 0.1, 0.2, 0.0], "endColor": [1.0, 0.55, 0.3, 0.0], "additive": False,
            "posVarX": 10, "posVarY": 10,
        }),
    ]
